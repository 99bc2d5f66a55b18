#pragma once

#include <QDialog>

class QRadioButton;

// The print size dialog: original size, half size or stretch to page. Window thread.
class CPrintDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CPrintDlg(QWidget* parent = nullptr);
    // 0 original, 1 half, 2 stretch to page
    int printSize() const;
    void setPrintSize(int size);
    QRadioButton* radio(int index) const { return m_radios[index]; }

private:
    QRadioButton* m_radios[3]{};
};
