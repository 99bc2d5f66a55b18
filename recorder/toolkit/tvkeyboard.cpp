/*
 * Turns presses on the on-screen keys into text in the entry line. The mode picks a caption table,
 * and the captions loaded from it serve both as the drawn text and as the way to recognise special
 * keys. A press goes from sl_keynotify to typeKey, which edits the line directly or, in Hangul
 * mode, hands the key to composeKey. While composing, the line shows m_base followed by the
 * unfinished syllable, so resetting the composer must go together with bringing m_base up to date.
 */
#include "toolkit/tvkeyboard.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "skin/skinkeys.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTextCodec>

#include <hangul.h>

#include <cstring>

namespace
{

// Captions by mode; a row ends at its first empty caption.
const char* const kCaptions[3][TVKeyboard::Rows][TVKeyboard::Cols] = {
    {
        {"`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "\\"},
        {"<-", "q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "[", "]"},
        {"Shift", "a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'"},
        {"Space", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/"},
    },
    {
        {"~", "!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "_", "+", "|"},
        {"<-", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "{", "}"},
        {"Shift", "A", "S", "D", "F", "G", "H", "J", "K", "L", ":", "\""},
        {"Space", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?"},
    },
    {
        {"`", "ㅃ", "ㅉ", "ㄸ", "ㄲ", "ㅆ", " ", " ", " ", "ㅒ", "ㅖ", "-", "=", "\\"},
        {"<-", "ㅂ", "ㅈ", "ㄷ", "ㄱ", "ㅅ", "ㅛ", "ㅕ", "ㅑ", "ㅐ", "ㅔ", "[", "]"},
        {"Shift", "ㅁ", "ㄴ", "ㅇ", "ㄹ", "ㅎ", "ㅗ", "ㅓ", "ㅏ", "ㅣ", ";", "'"},
        {"Space", "ㅋ", "ㅌ", "ㅊ", "ㅍ", "ㅠ", "ㅜ", "ㅡ", ",", ".", "/"},
    },
};

// The letter a Hangul-mode key hands to the two-set layout: its lower-case caption, except the shifted letters of
// the double consonants and the two shifted vowels, the blank keys and Space.
char composerLetter(int row, int col)
{
    // The top row carries the shifted jamo: column 1 gives 'Q', column 5 'T', columns 9 and 10 'O'
    // and 'P', and the blank columns 6 to 8 a space. Column 0 and columns 11 to 13 fall through to
    // their lower-case captions.
    if (row == 0) {
        static const char shifted[] = "QWERT   OP";
        if (col >= 1 && col <= 10) return shifted[col - 1];
    }
    if (row == 3 && col == 0) return ' ';
    return kCaptions[TVKeyboard::Mode_Lower][row][col][0];
}

QString fromUcs4(const ucschar* s)
{
    // A null pointer gives an empty string, so results of the composer can be passed in unchecked.
    QString out;
    for (; s && *s; ++s) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(s), 1);
    return out;
}

bool isCaption(const VKeyEntry& key, const char* text)
{
    // The bytes can be compared in every mode because "<-", "Shift" and "Space" stand in all three
    // tables and are plain ASCII, which eucKR leaves unchanged.
    return std::strcmp(key.caption, text) == 0;
}

} // namespace

TVKeyboard::TVKeyboard(QWidget* parent, int id, const QSize& size)
    : TVKeyPad(parent, id, size, 95, {1, 14, 13, 12, 11, 2}, true)
{
    // Without a composer the keyboard still works: typeKey then inserts single jamo in Hangul
    // mode. Without the codec that mode is not offered.
    m_hic = hangul_ic_new("2");
    qDebug("TVKeyboard.. hic:%08lx\n", static_cast<unsigned long>(reinterpret_cast<quintptr>(m_hic)));
    codec_kor = QTextCodec::codecForName("eucKR");
}

TVKeyboard::~TVKeyboard()
{
    if (m_hic) hangul_ic_delete(m_hic);
}

void TVKeyboard::createKeys()
{
    // The keys move right by one pixel when the window's left edge lies on an odd screen column,
    // so the window must be in place before this runs.
    const int p = mapToGlobal(QPoint(0, 0)).x() & 1;
    createControls(360);

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            VKeyEntry& k = m_keys[r][c];
            k = VKeyEntry();
            // Records past the end of a row stay empty; evtPaint stops a row at the first of them.
            if (c >= skin::kKeyboardRowKeys[r]) continue;
            // the wide Shift and Space keys do not follow the window's pixel parity
            const QRect rect = skin::keyboardKey(r, c).translated(r >= 2 && c == 0 ? 0 : p, 0);
            k.x = rect.x();
            k.y = rect.y();
            k.w = rect.width();
            k.h = rect.height();
        }

    m_mode = Mode_Lower;
    // This has to follow the loop, which resets the records together with their captions.
    loadCaptions();
}

void TVKeyboard::loadCaptions()
{
    // Hangul captions are stored as eucKR bytes. captionText picks its decoder by interface
    // language, not by mode, which works for the other two tables because their captions are
    // ASCII.
    QTextCodec* codec = m_mode == Mode_Hangul ? codec_kor : nullptr;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            const char* text = kCaptions[m_mode][r][c];
            if (!text || !*text) break;
            vkeySetCaption(m_keys[r][c], QString::fromUtf8(text), codec);
        }
}

void TVKeyboard::setMaxLength(int length)
{
    if (m_edit) m_edit->setMaxLength(length);
}

void TVKeyboard::setPasswordMode(int on)
{
    if (m_edit) m_edit->setEditMode(on ? 1 : 0);
}

int TVKeyboard::languageIndex()
{
    if (!g_obj.config || !g_obj.string) return 2;
    const auto* osd = props::section<IDX_PROP_OSD>(0);
    if (!osd) return 2;
    // The length is bounded by the array size, so a language name that fills the field without a
    // terminator is not read past its end.
    const int idx =
        g_obj.string->indexOfLanguage(QString::fromUtf8(osd->lang, int(qstrnlen(osd->lang, sizeof osd->lang))));
    return idx < 0 ? 2 : idx;
}

bool TVKeyboard::koreanOffered() const
{
    return codec_kor && languageIndex() == KoreanLanguage;
}

QString TVKeyboard::captionText(const VKeyEntry& key) const
{
    return captionText(key, koreanOffered());
}

QString TVKeyboard::captionText(const VKeyEntry& key, bool korean) const
{
    // Pass true only after koreanOffered has said so: the codec is used here without a check.
    if (korean) return codec_kor->toUnicode(key.caption);
    return QString::fromLatin1(key.caption);
}

void TVKeyboard::evtShow()
{
    qDebug("TVKeyboard::evtShow!!\n");
    // Hangul captions are only readable while the interface is Korean
    if (m_mode == Mode_Hangul && !koreanOffered()) {
        m_mode = Mode_Lower;
        loadCaptions();
    }
    TVKeyPad::evtShow();
    // Text already in the line becomes the base, so the first syllable is added after it instead
    // of replacing it.
    if (m_edit) m_base = m_edit->text();
    if (m_hic) hangul_ic_reset(m_hic);
}

void TVKeyboard::evtHide()
{
    // The mode lasts for one showing, so a window that wants it must set it again each time.
    m_macMode = 0;
    TVKeyPad::evtHide();
}

void TVKeyboard::evtKeydown(int key)
{
    // the entry line that Enter locked takes the keys until Escape
    if (m_edit && m_edit->isLock(key)) return;
    TVKeyPad::evtKeydown(key);
}

QPoint TVKeyboard::digitFocus(int digit) const
{
    // The 0 key stands to the right of 9, hence column 10; digits 1 to 9 match their column
    // numbers.
    return QPoint(digit == 0 ? 10 : digit, 1);
}

void TVKeyboard::pressFocused(QWidget* w)
{
    // Enter goes on to the entry line itself, which locks it for editing
    if (w == m_edit)
        QCoreApplication::postEvent(m_edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
    else
        TVKeyPad::pressFocused(w);
}

void TVKeyboard::keyClicked(const VKeyEntry& k)
{
    const QPoint g = mapToGlobal(QPoint(k.x, k.y));
    qDebug("============= virtual key pos x:%d y:%d =====================", g.x(), g.y());
}

void TVKeyboard::sl_keynotify(int state, int code)
{
    if (state == Released) {
        releaseKey(code);
        return;
    }
    // Characters are typed on the press, not the release; a negative row means that no key is
    // current.
    if (m_curRow < 0 || !m_edit) return;
    typeKey(m_curRow, m_curCol);
}

void TVKeyboard::typeKey(int row, int col)
{
    const VKeyEntry& key = m_keys[row][col];
    if (isCaption(key, "<-")) {
        if (m_mode == Mode_Hangul && m_hic) {
            // The composer gives up its last jamo first, so 한 becomes 하 and the line is rebuilt
            // from m_base. Once it has nothing to take back, a whole character is deleted from the
            // line and m_base is read again.
            const bool res = hangul_ic_backspace(m_hic);
            qDebug("Mode_Hangul.. res:%d\n", res);
            if (res) {
                m_edit->setText(m_base + fromUcs4(hangul_ic_get_preedit_string(m_hic)));
            } else {
                m_edit->backspace();
                m_base = m_edit->text();
                m_edit->setText(m_base);
            }
        } else {
            m_edit->backspace();
        }
        return;
    }
    if (isCaption(key, "Shift")) {
        const int lang = languageIndex();
        const bool korean = codec_kor && lang == KoreanLanguage;
        qDebug("SHIFT  m_mode:%d codec_kor:%08lx lnag:%d\n", m_mode,
               static_cast<unsigned long>(reinterpret_cast<quintptr>(codec_kor)), lang);
        // With Korean the cycle is lower, upper, Hangul, lower; otherwise it only swaps lower and
        // upper.
        m_mode = m_mode == Mode_Lower ? Mode_Upper : m_mode == Mode_Upper && korean ? Mode_Hangul : Mode_Lower;
        if (korean) {
            // The reset drops the unfinished syllable from the composer, but the line already
            // shows it, so reading m_base from there keeps it as finished text.
            if (m_hic) hangul_ic_reset(m_hic);
            m_base = m_edit->text();
        }
        loadCaptions();
        update();
        return;
    }
    if (m_mode == Mode_Hangul && m_hic) {
        composeKey(row, col);
    } else {
        m_edit->insert(isCaption(key, "Space") ? QStringLiteral(" ") : captionText(key));
    }
    if (m_macMode) {
        // A colon follows each full pair except the sixth: "0A" becomes "0A:", while six groups
        // get none. Backspace has returned earlier, so deleting a colon does not bring it straight
        // back.
        const QStringList parts = m_edit->text().split(QLatin1Char(':'));
        if (parts.size() < 6 && parts.last().size() == 2) m_edit->insert(QStringLiteral(":"));
    }
}

void TVKeyboard::composeKey(int row, int col)
{
    const VKeyEntry& key = m_keys[row][col];
    const char letter = composerLetter(row, col);
    const bool taken = hangul_ic_process(m_hic, letter);
    // The commit string is what this key finished. Typing r, k, s, k shows 간 after the third key;
    // the fourth commits 가 to m_base and leaves 나 in composition.
    m_base += fromUcs4(hangul_ic_get_commit_string(m_hic));
    // a key the layout does not compose types its own text after the committed syllable
    if (!taken) {
        // Space and the blank keys both arrive as ' '; the caption tells them apart, and a blank
        // key adds no text.
        if (isCaption(key, "Space"))
            m_base += QLatin1Char(' ');
        else if (letter != ' ')
            m_base += captionText(key);
    }
    QString text = m_base + fromUcs4(hangul_ic_get_preedit_string(m_hic));
    if (text.size() > m_edit->maxLength()) {
        // the entry is full: drop the syllable that does not fit rather than keep composing past the end
        hangul_ic_reset(m_hic);
        text.truncate(m_edit->maxLength());
        m_base = text;
    }
    m_edit->setText(text);
}

void TVKeyboard::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    paintFace(p, 19);
    p.setPen(TRes::themeColor(20));
    // the language lookup reads the settings: once per paint, not once per key
    const bool korean = koreanOffered();
    for (const auto& row : m_keys)
        for (const VKeyEntry& k : row) {
            // Empty records only follow the last key of a row, so the rest can be skipped.
            if (k.empty()) break;
            p.drawText(k.rect(), Qt::AlignCenter, captionText(k, korean));
        }
    paintFocusFrame(p);
}
