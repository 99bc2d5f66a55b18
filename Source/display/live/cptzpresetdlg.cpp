/*
 * Runs the preset dialog: buttons laid out from a table all lead to onButton(), which builds a
 * number from digits or sends a command through the owner's forwarder. m_number is the value that
 * is sent; digit() writes it to the edit field, and editLeft() reads typed text back when editing
 * finishes. A command clears both. The tour flag lives outside the dialog, so a new dialog takes
 * its tour caption from it.
 */
#include "display/live/cptzpresetdlg.h"

#include "display/cbuttonctrl2.h"
#include "display/displayres.h"
#include "display/live/livestrings.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <atomic>

namespace
{

std::atomic<bool> g_touring{false};

struct Place {
    const char* caption;
    int x, y;
    int tip; // string id of the tool-tip, 0 none
};
const Place kPlaces[] = {
    {"PRE1", 12, 47, 0},          {"PRE2", 45, 47, 0},
    {"PRE3", 78, 47, 0},          {"PRE4", 12, 76, 0},
    {"PRE5", 45, 76, 0},          {"PRE6", 78, 76, 0},
    {"PRE7", 12, 105, 0},         {"PRE8", 45, 105, 0},
    {"PRE9", 78, 105, 0},         {"PRESETCLEAR", 12, 137, 12031},
    {"PRE0", 45, 137, 0},         {"CLEARALL", 78, 137, 12032},
    {"PRESETGO", 12, 166, 12033}, {"PRESETTOUR_N", 45, 166, 12034},
    {"PRESETS", 78, 166, 12035},
};

} // namespace

bool CPTZPresetDlg::touring()
{
    return g_touring.load();
}

void CPTZPresetDlg::setTouring(bool on)
{
    g_touring = on;
}

CPTZPresetDlg::CPTZPresetDlg(QWidget* parent, Forwarder forwarder) : QDialog(parent), m_forwarder(std::move(forwarder))
{
    setObjectName(QStringLiteral("12005"));
    setWindowTitle(QStringLiteral("PTZ Preset"));
    setModal(false);
    m_confirm = [](QWidget* p, const QString& text) {
        return QMessageBox::question(p, liveString(12028), text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    };
    setFixedSize(120, 201);
    m_background = resourceBitmap(13301);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("14010"));
    m_edit->setGeometry(16, 26, 88, 16);
    m_edit->setFrame(false);
    m_edit->setAlignment(Qt::AlignRight);
    m_edit->setValidator(new QIntValidator(0, 99, m_edit));
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: rgb(79, 70, 154); }"));
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { editLeft(); });
    for (const Place& p : kPlaces) {
        QString caption = QString::fromLatin1(p.caption);
        if (caption == QLatin1String("PRESETTOUR_N") && touring()) caption = QStringLiteral("PRESETTOUR_A");
        auto* b = new CButtonCtrl2(caption, this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(p.x, p.y, 32, 28);
        b->loadBitmaps();
        // The size is set again so that the button is 32 by 28 whatever loadBitmaps() does to it.
        b->resize(32, 28);
        if (p.tip) b->setToolTip(liveString(p.tip));
        // The key is the table's caption even when the button shows PRESETTOUR_A, so onButton()
        // and m_buttons know the tour button by one name only.
        const QString key = QString::fromLatin1(p.caption);
        m_buttons[key] = b;
        if (key == QLatin1String("PRESETTOUR_N")) m_tour = b;
        connect(b, &QPushButton::clicked, this, [this, key] { onButton(key); });
    }
}

CButtonCtrl2* CPTZPresetDlg::button(const QString& caption) const
{
    const QString key = caption == QLatin1String("PRESETTOUR_A") ? QStringLiteral("PRESETTOUR_N") : caption;
    auto it = m_buttons.find(key);
    return it == m_buttons.end() ? nullptr : it->second;
}

QString CPTZPresetDlg::editText() const
{
    return m_edit->text();
}

// Appends a digit and starts over when the result reaches m_limit. With 12 entered, 3 would make
// 123, so the number becomes 3; a 0 would make 120, so it becomes 0. From 1, a 0 gives 10.
void CPTZPresetDlg::digit(int d)
{
    if (d == 0) {
        m_number *= 10;
        if (m_number >= m_limit) m_number = 0;
    } else {
        m_number = m_number * 10 + d;
        if (m_number >= m_limit) m_number = d;
    }
    m_edit->setText(QString::number(m_number));
}

void CPTZPresetDlg::editLeft()
{
    bool ok = false;
    const int v = m_edit->text().toInt(&ok);
    // Text that is empty, not a number or outside 1 to 99 counts as 0; the field itself is not
    // changed.
    m_number = ok && v >= 1 && v <= 99 ? v : 0;
}

void CPTZPresetDlg::sendAndClear(int code, int value)
{
    // The forwarder gets the number before it is reset, and the reset happens even when no
    // forwarder is set.
    if (m_forwarder) m_forwarder(m_channel, code, value);
    m_number = 0;
    m_edit->clear();
}

void CPTZPresetDlg::onButton(const QString& caption)
{
    // The length test keeps longer captions that also begin with PRE, such as PRESETGO, out of the
    // digit branch.
    if (caption.startsWith(QLatin1String("PRE")) && caption.size() == 4 && caption.at(3).isDigit()) {
        digit(caption.at(3).digitValue());
    } else if (caption == QLatin1String("PRESETCLEAR")) {
        sendAndClear(53, m_number);
    } else if (caption == QLatin1String("PRESETGO")) {
        sendAndClear(55, m_number);
    } else if (caption == QLatin1String("PRESETS")) {
        sendAndClear(57, m_number);
    } else if (caption == QLatin1String("CLEARALL")) {
        if (m_confirm && m_confirm(this, liveString(12030))) {
            // The value sent here is the channel, not the typed number. Cancelling sends nothing
            // but still clears the number.
            sendAndClear(54, m_channel);
        } else {
            m_number = 0;
            m_edit->clear();
        }
    } else if (caption == QLatin1String("PRESETTOUR_N")) {
        // The flag is flipped first, and both the caption and the value sent follow its new state:
        // switching on shows PRESETTOUR_A and sends 60 with 58, the next press sends 59.
        setTouring(!touring());
        m_tour->setText(touring() ? QStringLiteral("PRESETTOUR_A") : QStringLiteral("PRESETTOUR_N"));
        m_tour->loadBitmaps();
        m_tour->resize(32, 28);
        m_tour->update();
        sendAndClear(60, touring() ? 58 : 59);
    }
}

void CPTZPresetDlg::reject()
{
    // Tells the owner with code 1000, then only hides. QDialog::reject() is not called, so its
    // rejected() and finished() signals are not emitted.
    if (m_forwarder) m_forwarder(0, 1000, 0);
    hide();
}

void CPTZPresetDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_background.isNull())
        p.fillRect(rect(), QColor(0x2B, 0x34, 0x41));
    else
        p.drawPixmap(QRect(0, 0, 120, 201), m_background);
}

void CPTZPresetDlg::mousePressEvent(QMouseEvent* e)
{
    // the body drags the dialog like a caption
    if (e->button() == Qt::LeftButton) m_dragFrom = e->globalPos() - frameGeometry().topLeft();
    QDialog::mousePressEvent(e);
}

void CPTZPresetDlg::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton) move(e->globalPos() - m_dragFrom);
    QDialog::mouseMoveEvent(e);
}
