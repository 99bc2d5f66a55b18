/*
 * Edits the driver, address and line speed of each camera in the PTZ section and lets the user try
 * them with a direction pad beside the live picture. A box change is stored in the entry of
 * m_camera and sent at once with Act_PtzSet. The pad sends Act_PtzMove plus its direction, with 1
 * to start and 0 to stop, and m_pressed holds the direction under way. releasePad() has to run
 * before the camera changes or the page hides, so that the stop goes to the camera that was
 * started.
 */
#include "setup/tsetupptz.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_alarm.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tptzbtn.h"
#include "toolkit/tres.h"

#include <QPainter>

#include <cstring>

namespace
{

const int kBoxList[TSetupPtz::Boxes] = {IDX_DATA_PTZ_DRIVER, IDX_DATA_PTZ_ADDR, IDX_DATA_BAUD};
const int kLabelText[TSetupPtz::Boxes] = {138, 76, 139};

PtzProp* ptz()
{
    return props::section<IDX_PROP_PTZ>(0);
}

// The box's texts as a list, so that evtShow() can compare them with the current drivers and
// refill the box only when they differ.
QStringList items(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

} // namespace

TSetupPtz::TSetupPtz(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

int TSetupPtz::driverIndex(const char* name, int size)
{
    // A name may fill its array without a terminating zero, so the length is bounded by size. An
    // empty name gives index 0, the None entry.
    const QByteArray bytes(name, int(qstrnlen(name, uint(size))));
    if (bytes.isEmpty() || !g_obj.config) return 0;
    return g_obj.config->getindexfromvalue(IDX_DATA_PTZ_DRIVER, bytes.constData());
}

void TSetupPtz::build()
{
    m_previewArea = QRect(TRes::metric(0), TRes::metric(1), TRes::metric(2), TRes::metric(3));
    addCameraRow();
    const int x = TRes::metric(22), w = TRes::metric(24), h = TRes::metric(25);
    int y = TRes::metric(23);
    for (int i = 0; i < Boxes; ++i) {
        m_labels.push_back(QRect(x, y, w, h));
        m_boxes[i] = new TCombo(this, i);
        m_boxes[i]->setGeometry(x, y + h + 4, w, h);
        // One step covers the label, a gap of 4, the box and a gap of 8. With h = 30 the box
        // starts at y + 34 and the next label at y + 72.
        y += 2 * h + 4 + 8;
    }
    m_pad = new TPtzbtn(this);
    const QSize pad = TRes::size(72);
    // Centred under the boxes, 16 pixels below the last one. QRect::bottom() is the last row
    // inside the rectangle, hence the extra 1.
    m_pad->setGeometry(x + (w - pad.width()) / 2, m_boxes[Box_Baud]->geometry().bottom() + 1 + 16, pad.width(),
                       pad.height());

    const int driver = addCtl(m_boxes[Box_Driver], Kind_Combo);
    const int address = addCtl(m_boxes[Box_Address], Kind_Combo);
    const int baud = addCtl(m_boxes[Box_Baud], Kind_Combo);
    const int padCtl = addCtl(m_pad, Kind_Other);
    link(driver, To_OwnPage, To_OwnPage, address, To_Camera);
    link(address, To_OwnPage, To_OwnPage, baud, driver);
    link(baud, To_OwnPage, To_OwnPage, padCtl, address);
    link(padCtl, To_OwnPage, To_OwnPage, To_Apply, baud);
    m_fallback = m_camButtons.empty() ? nullptr : m_camButtons.front();
    retranslate();
}

void TSetupPtz::init(QPixmap* background)
{
    // Has to come first: the indexes below count back from the end of m_ctls and hold only once
    // Apply and Default are there.
    TSetupPage::init(background);
    const int pad = int(m_ctls.size()) - 3; // the pad, then Apply and Default
    link(pad + 1, To_Default, To_Ok, To_Category, pad);
    link(pad + 2, To_Ok, To_Apply, To_Category, pad);
}

void TSetupPtz::retranslate()
{
    for (int i = 0; i < Boxes; ++i) {
        // Emptying and refilling a combo changes its current index. Unblocked, that could reach
        // sl_changeIndex() and overwrite the camera's stored values.
        const QSignalBlocker quiet(m_boxes[i]);
        m_boxes[i]->clear();
        m_boxes[i]->addItems(TConfig::getdata(kBoxList[i]));
    }
}

void TSetupPtz::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_pad, &TPtzbtn::sg_keynotify, this, &TSetupPtz::sl_ptzclicked);
}

void TSetupPtz::load()
{
    const PtzProp* p = ptz();
    if (!p || m_camera < 0 || m_camera >= videoCount()) return;
    const PtzCameraEntry& e = p->cam[m_camera];
    // showing a camera stores nothing: a driver missing from the list stays stored and shows as None
    const int values[Boxes] = {driverIndex(e.driver, int(sizeof e.driver)), e.addr, e.baud};
    for (int i = 0; i < Boxes; ++i) {
        const QSignalBlocker quiet(m_boxes[i]);
        m_boxes[i]->setCurrentIndex(qBound(0, values[i], m_boxes[i]->count() - 1));
    }
}

void TSetupPtz::evtShow()
{
    m_previewOn = false;
    // the device's drivers may have come after the page was built
    const QStringList drivers = TConfig::getdata(IDX_DATA_PTZ_DRIVER);
    if (items(m_boxes[Box_Driver]) != drivers) {
        m_boxes[Box_Driver]->clear();
        m_boxes[Box_Driver]->addItems(drivers);
    }
    TSetupPage::evtShow(); // loads, builds the key map and sends 80
    m_previewOn = true;
    // The flag is set before the repaint is asked for, so evtPaint() fills the area black. The
    // enlarged rectangle is the one filled there.
    update(m_previewArea.adjusted(-1, -1, 2, 2));
}

void TSetupPtz::evtHide()
{
    // Comes before the rest so that a camera still moving is told to stop; the page may not see
    // the pad's own release once it is hidden.
    releasePad();
    m_previewOn = false;
    update(m_previewArea.adjusted(-1, -1, 2, 2));
    TSetupPage::evtHide(); // 81
}

void TSetupPtz::cameraChanged(int cam)
{
    load();
    previewCell(cam);
}

// Ends the move under way, and does nothing when no direction is held. The pad is put back to
// neutral as well, since no release came from it. With direction 3 held, Act_PtzMove + 3 is sent
// with 0.
void TSetupPtz::releasePad()
{
    if (m_pressed < 0) return;
    const int dir = m_pressed;
    m_pressed = -1;
    m_pad->m_state = TPtzbtn::Neutral;
    m_pad->m_keyMode = 0;
    m_pad->update();
    emit sg_action(Act_PtzMove + dir, m_camera, 0);
}

void TSetupPtz::sl_btnclicked(int id, int state)
{
    // a move still held belongs to the camera shown so far
    if (id >= 0 && id < int(m_camButtons.size()) && id != m_camera) releasePad();
    // Runs after the stop was sent, because it may change m_camera, which releasePad() uses to
    // address the camera.
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupPtz::sl_changeIndex(int id, int index)
{
    PtzProp* p = ptz();
    // A negative index means that the box has no selection, and nothing is stored or sent for it.
    if (!p || m_camera < 0 || m_camera >= videoCount() || id < 0 || id >= Boxes || index < 0) return;
    PtzCameraEntry& e = p->cam[m_camera];
    switch (id) {
    case Box_Driver: {
        // None is the section's empty name, which the device knows as no driver
        std::memset(e.driver, 0, sizeof e.driver);
        // The name was zeroed above, so it stays empty when the index has no driver. qstrncpy()
        // cuts a long name to the array and still ends it with a zero.
        if (index > 0 && g_obj.config)
            if (const char* name = g_obj.config->driverFromIndex(index)) qstrncpy(e.driver, name, sizeof e.driver);
        break;
    }
    case Box_Address:
        e.addr = index;
        break;
    case Box_Baud:
        e.baud = index;
        break;
    }
    emit sg_action(Act_PtzSet, m_camera, index);
}

void TSetupPtz::afterDefault()
{
    // -1 takes the place of a camera number, because the defaults are not limited to the camera
    // shown.
    emit sg_action(Act_PtzSet, -1, 0);
}

void TSetupPtz::sl_ptzclicked(int state, int button)
{
    // The button number is added to Act_PtzMove, so one past the last direction would name a
    // different action.
    if (button < 0 || button > Act_PtzMoveLast - Act_PtzMove) return;
    const bool pressed = state == TPtzbtn::Pressed;
    // a press of another direction first ends the one held
    if (pressed && m_pressed >= 0 && m_pressed != button) releasePad();
    // With 2 held and 5 pressed, the stop for 2 has gone out by now; 5 becomes the held direction
    // and its start follows.
    m_pressed = pressed ? button : -1;
    emit sg_action(Act_PtzMove + button, m_camera, pressed ? 1 : 0);
}

void TSetupPtz::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(QPen(TRes::themeColor(35), 4));
    p.drawRect(QRect(TRes::metric(41), TRes::metric(42), TRes::metric(43), TRes::metric(44)));
    p.setPen(TRes::themeColor(5));
    for (int i = 0; i < Boxes && i < int(m_labels.size()); ++i)
        p.drawText(m_labels[size_t(i)], Qt::AlignHCenter | Qt::AlignBottom, TString::uiText(kLabelText[i]));
    // black lets the live picture through
    p.fillRect(m_previewArea.adjusted(-1, -1, 2, 2), m_previewOn ? QColor(0, 0, 0) : QColor(16, 16, 16));
}

void TSetupPtz::evtKeydown(int key)
{
    qDebug("============ TSetupPtz::evtKeydown(%d) ===========", key);
    // The order decides who gets a key: an open list first, then the pad, and the page's own
    // navigation only for what both leave.
    for (TCombo* c : m_boxes)
        if (c->popupKey(key)) return;
    if (m_pad->keyAction(key, 1)) return;
    const int count = int(m_keymap.size());
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_Cancel, 0, 0);
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        keymapKeydown(key, m_keymap.data(), count, cameraButton(0));
        return;
    case Qt::Key_Enter:
        // The focus is noted here so that the release in evtKeyup() goes to the control that got
        // the press.
        m_focus = keymapFocus(m_keymap.data(), count);
        passEnter(m_pad, true);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        keymapKeydown(key, m_keymap.data(), count, cameraButton(0));
        focusSelectedCamera(key);
        return;
    default:
        return;
    }
}

void TSetupPtz::evtKeyup(int key)
{
    if (m_pad->keyAction(key, 0)) return;
    // The pad is left out, so no space release is posted to it.
    if (key == Qt::Key_Enter && m_focus != m_pad) postSpace(m_focus, false);
}
