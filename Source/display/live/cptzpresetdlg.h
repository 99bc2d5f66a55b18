#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>

#include <functional>
#include <map>

class CButtonCtrl2;
class QLineEdit;

// The pan-tilt-zoom preset dialog: a number typed with digit buttons (0 to 99) and the preset commands for the
// pane's selected channel, sent through the pane's forwarder. Modeless; made once per pane and kept hidden when
// closed. Window thread.
class CPTZPresetDlg : public QDialog
{
    Q_OBJECT
public:
    // channel, code, value
    using Forwarder = std::function<void(int, int, int)>;

    CPTZPresetDlg(QWidget* parent, Forwarder forwarder);

    void setChannel(int channel) { m_channel = channel; }
    int channel() const { return m_channel; }
    int number() const { return m_number; }
    QString editText() const;
    // the buttons by caption ("PRE1", "PRESETGO", "PRESETTOUR_N" or "PRESETTOUR_A", ...)
    CButtonCtrl2* button(const QString& caption) const;
    // a digit button 0-9
    void digit(int d);
    // the preset tour flag, one for the whole library
    static bool touring();
    static void setTouring(bool on);

    // asks before clearing every preset; tests replace it
    std::function<bool(QWidget* parent, const QString& text)> m_confirm;

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void onButton(const QString& caption);
    void sendAndClear(int code, int value);
    void editLeft();

    Forwarder m_forwarder;
    int m_number = 0;
    int m_channel = -1;
    int m_limit = 100;
    QPixmap m_background;
    QLineEdit* m_edit = nullptr;
    std::map<QString, CButtonCtrl2*> m_buttons;
    CButtonCtrl2* m_tour = nullptr;
    QPoint m_dragFrom;
};
