// The two on-screen keyboards in each of their modes.
#include "gallery.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace
{

// Finds a string's id by its source text and returns the entry for the current interface language,
// so the titles below follow setLanguage. The search is linear and skips ids without a source
// text; a string that is not in the table comes back unchanged.
QString text(const char* source)
{
    for (int id = 0; id < TString::TextCount; ++id) {
        const char* s = TString::sourceText(id);
        if (s && std::strcmp(s, source) == 0) return g_obj.string->text(id);
    }
    return QString::fromUtf8(source);
}

// Writes the language name straight into the settings in memory. The field is zeroed first and the
// copy stops one byte short of its end, so a name that is too long is cut but still terminated. A
// keyboard that already exists is told separately, through evtLanguage.
void setOsdLanguage(TConfig* config, const char* name)
{
    auto* osd = props::section<IDX_PROP_OSD>(config, 0);
    std::memset(osd->lang, 0, sizeof osd->lang);
    std::strncpy(osd->lang, name, sizeof osd->lang - 1);
}

// Presses a key as the front panel does: a key event without text straight to the window.
void key(QWidget* w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so the events may live on the stack and the
    // key has taken effect when the next call starts.
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// Clicks a key of the full keyboard with the mouse.
void click(TVKeyboard& kbd, int row, int col)
{
    // Takes the row first and the column second, the other way round from focusAt.
    const QPoint at = kbd.keyRect(row, col).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&kbd, &press);
    QCoreApplication::sendEvent(&kbd, &release);
}

// Puts the focus on a key without stepping there: the position is written directly, then moveFocus
// runs with zeros so that the keyboard's own focus code works from it. Column first, then row.
void focusAt(TVKeyboard& kbd, int col, int row)
{
    kbd.m_focusCol = col;
    kbd.m_focusRow = row;
    kbd.moveFocus(0, 0, 0);
}

void focusAt(TVKeyNumboard& num, int col, int row)
{
    num.m_focusCol = col;
    num.m_focusRow = row;
    num.moveFocus(0, 0, 0);
}

} // namespace

// Takes the pictures of both keyboards against a temporary settings root. Each keyboard object
// serves several shots and keeps its mode, text and flags between them, so a shot sets what it
// depends on and the order of the shots matters. The environment variable, the global config
// pointer, the language and the font are put back before the return.
void keyboardScreens(Gallery& g)
{
    // the keyboards read the interface language from the settings: a throw-away settings root
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("dvr"));
    QDir(root.path()).mkpath(QStringLiteral("tmp"));
    // A variable that is not set gives a null array, one set to nothing gives an empty one; the
    // isNull test at the end relies on that difference.
    const QByteArray oldRoot = qgetenv("DVR_ROOT");
    qputenv("DVR_ROOT", root.path().toLocal8Bit());
    DeviceRecord dev{};
    dev.videos = 16;
    auto config = std::make_unique<TConfig>(QStringLiteral("/dvr/gallery.conf"), &dev);
    // The global only borrows the object; `config` keeps the ownership.
    g_obj.config = config.get();
    setOsdLanguage(config.get(), "English");

    {
        // The block ends the keyboard's life before the settings it reads are released.
        TVKeyboard kbd(nullptr, 2, TRes::size(2));
        kbd.createKeys();
        g.shot(QStringLiteral("keyboard_full_lower"), &kbd, [&] {
            kbd.setTitle(text("Type name"));
            kbd.setText(QStringLiteral("Front door"));
            kbd.evtShow();
            focusAt(kbd, 8, 3);
        });
        g.shot(
            QStringLiteral("keyboard_full_lower_over_video"), &kbd,
            [&] {
                kbd.setTitle(text("Type name"));
                kbd.setText(QStringLiteral("Parking lot"));
                kbd.evtShow();
                focusAt(kbd, 0, 0);
            },
            true);
        g.shot(QStringLiteral("keyboard_full_upper"), &kbd, [&] {
            kbd.setTitle(text("Type password"));
            kbd.setPasswordMode(1);
            kbd.setText(QStringLiteral("1234"));
            kbd.evtShow();
            click(kbd, 2, 0); // Shift
        });
        // Undoes the password mode and the Shift click of the shot before. m_mode is written
        // directly, so loadCaptions has to bring the key captions in line with it.
        kbd.setPasswordMode(0);
        kbd.m_mode = TVKeyboard::Mode_Lower;
        kbd.loadCaptions();
        g.shot(QStringLiteral("keyboard_full_mac"), &kbd, [&] {
            kbd.setTitle(text("MAC Address"));
            kbd.setText(QString());
            kbd.setMacMode(1);
            kbd.evtShow();
            // Digits go in as key events and letters as clicks. Together they type 001c3e4, seven
            // of the twelve digits of a MAC address, so the picture shows an entry half done.
            for (int k : {Qt::Key_0, Qt::Key_0, Qt::Key_1}) key(&kbd, k);
            click(kbd, 3, 3); // c
            key(&kbd, Qt::Key_3);
            click(kbd, 1, 3); // e
            key(&kbd, Qt::Key_4);
        });
        g.shot(QStringLiteral("keyboard_full_focus_ok"), &kbd, [&] {
            kbd.setTitle(text("Type DVR name"));
            kbd.setText(QStringLiteral("DVR"));
            kbd.evtShow();
        });

        // Hangul: the interface in Korean
        const QFont font = QApplication::font();
        // The language lives in two places, the string table for the texts and the settings for
        // the keyboards. Both change before evtLanguage, so that the keyboard finds them in
        // agreement.
        g_obj.string->setLanguage(QStringLiteral("Korean"), QStringLiteral("English"));
        setOsdLanguage(config.get(), "Korean");
        kbd.evtLanguage();
        g.shot(QStringLiteral("keyboard_full_hangul"), &kbd, [&] {
            kbd.setTitle(text("Type name"));
            kbd.setText(QString());
            kbd.m_mode = TVKeyboard::Mode_Upper;
            kbd.loadCaptions();
            kbd.evtShow();
            click(kbd, 2, 0); // Shift: upper -> Hangul
            // 카메라: z k a p f k
            click(kbd, 3, 1);
            // Each pair of clicks forms one syllable: z k gives 카, a p gives 메 and f k gives 라.
            // Letters start at column 1, because column 0 holds Shift in row 2 and Space in row 3.
            click(kbd, 2, 8);
            click(kbd, 2, 1);
            click(kbd, 1, 10);
            click(kbd, 2, 4);
            click(kbd, 2, 8);
            click(kbd, 3, 0); // Space
            click(kbd, 2, 5); // ㅎ, under composition
            focusAt(kbd, 5, 3);
        });
        // Latin keys under a Korean title: the mode goes back to lower while the string table is
        // still Korean.
        g.shot(QStringLiteral("keyboard_full_lower_korean_interface"), &kbd, [&] {
            kbd.setTitle(text("Type IP"));
            kbd.setText(QStringLiteral("abc"));
            kbd.m_mode = TVKeyboard::Mode_Lower;
            kbd.loadCaptions();
            kbd.evtShow();
        });
        g_obj.string->setLanguage(QStringLiteral("English"), QStringLiteral("Korean"));
        // Comes after setLanguage, so that a font set during either language switch does not stay
        // for later pictures.
        QApplication::setFont(font);
        setOsdLanguage(config.get(), "English");
    }

    {
        TVKeyNumboard num(nullptr, 3, TRes::size(3));
        num.createKeys();
        g.shot(QStringLiteral("keyboard_numeric_port"), &num, [&] {
            num.setTitle(text("Port"));
            num.setIpMode(0);
            num.setText(QString());
            num.evtShow();
            for (int k : {Qt::Key_8, Qt::Key_0, Qt::Key_8}) key(&num, k);
            focusAt(num, 1, 4);
        });
        g.shot(QStringLiteral("keyboard_numeric_ip"), &num, [&] {
            num.setTitle(text("Type IP"));
            num.setIpMode(1);
            num.setText(QString());
            num.evtShow();
            // Only digits are sent, no key for a dot, so any grouping in the picture comes from
            // the board's IP mode.
            for (int k : {Qt::Key_1, Qt::Key_9, Qt::Key_2, Qt::Key_1, Qt::Key_6, Qt::Key_8, Qt::Key_0}) key(&num, k);
            focusAt(num, 2, 3);
        });
        g.shot(
            QStringLiteral("keyboard_numeric_over_video"), &num,
            [&] {
                num.setTitle(text("Type IP"));
                num.setIpMode(1);
                num.setText(QStringLiteral("192.168.0.1"));
                num.evtShow();
            },
            true);
        g.shot(QStringLiteral("keyboard_numeric_pressed"), &num, [&] {
            num.setTitle(text("Type IP"));
            num.setIpMode(1);
            num.setText(QStringLiteral("10.0.0."));
            num.evtShow();
            // The key gets no release, so it is still down when the window is grabbed. This is the
            // board's last shot; one added after it would start with the key held.
            const QPoint at = num.m_keys[1][1].rect().center();
            QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&num, &press); // held: drawn pressed
        });
    }

    // Cleared before the object goes, so the global never points at released settings.
    g_obj.config = nullptr;
    // Released while DVR_ROOT still names the temporary folder, which itself is removed only when
    // `root` goes out of scope.
    config.reset();
    if (oldRoot.isNull())
        qunsetenv("DVR_ROOT");
    else
        qputenv("DVR_ROOT", oldRoot);
}
