#pragma once

#include <QComboBox>

// A drop-down list with an id; while its pop-up list is open, popupKey drives the list with the front keys.
// GUI thread.
class TCombo : public QComboBox
{
    Q_OBJECT
public:
    TCombo(QWidget* parent, int id);

    // 1 when the open pop-up took the key; 0 (nothing touched) while it is closed.
    int popupKey(int key);

    int m_id = 0;

signals:
    void sg_changeIndex(int id, int idx);

public slots:
    void sl_changeIndex(int idx);

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
};
