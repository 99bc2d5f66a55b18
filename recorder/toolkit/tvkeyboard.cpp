#include "toolkit/tvkeyboard.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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
    if (row == 0) {
        static const char shifted[] = "QWERT   OP";
        if (col >= 1 && col <= 10) return shifted[col - 1];
    }
    if (row == 3 && col == 0) return ' ';
    return kCaptions[TVKeyboard::Mode_Lower][row][col][0];
}

QString textOf(int id)
{
    return g_obj.string ? g_obj.string->text(id) : QString::fromUtf8(TString::sourceText(id));
}

QColor theme(int id)
{
    return g_obj.res ? g_obj.res->color(id) : QColor(Qt::white);
}

QString fromUcs4(const ucschar* s)
{
    QString out;
    for (; s && *s; ++s) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(s), 1);
    return out;
}

bool isCaption(const VKeyEntry& key, const char* text)
{
    return std::strcmp(key.caption, text) == 0;
}

} // namespace

void vkeyMoveFocus(int& col, int& row, int dx, int dy, int wrap, const int* cols, bool okOnDown)
{
    if (col < 0 || row < 0) return;
    const int oldRow = row;
    col += dx;
    row += dy;
    if (row < 0) {
        row = 5;
        col = 0;
        return;
    }
    if (row > 5) {
        row = 0;
        col = 0;
        return;
    }
    if (okOnDown && dy != 0 && row == 5) col = 0;
    if (col < 0) {
        if (wrap && --row < 0) row = 5;
        col = cols[row] - 1;
    } else if (col >= cols[row]) {
        if (wrap) {
            if (++row > 5) row = 0;
            col = 0;
        } else if (row <= 4 && row != oldRow) {
            col = cols[row] - 1;
        } else {
            col = 0;
        }
    }
}

bool vkeySetCaption(VKeyEntry& key, const QString& text, QTextCodec* codec, int size)
{
    std::memset(key.caption, 0, sizeof key.caption);
    QByteArray bytes;
    bool whole = true;
    if (codec) {
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        bytes = codec->fromUnicode(text.constData(), text.size(), &state);
        whole = state.invalidChars == 0;
    } else {
        for (QChar c : text) whole = whole && c.unicode() < 0x100;
        bytes = text.toLatin1();
    }
    if (!whole || bytes.size() >= size || bytes.contains('\0')) {
        qWarning("key caption \"%s\" does not fit the key record", qPrintable(text));
        return false;
    }
    std::memcpy(key.caption, bytes.constData(), size_t(bytes.size()));
    return true;
}

TVKeyboard::TVKeyboard(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    m_focusRect = QRect();
    if (g_obj.res) m_pixmap = g_obj.res->pixmap(95);
    m_background = m_pixmap;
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
    const int p = mapToGlobal(QPoint(0, 0)).x() & 1;

    m_edit = new TEdit(this, 0, 0);
    m_edit->setEditMode(0);
    m_edit->setGeometry(13, 43, 360, 24);
    m_edit->show();

    QPixmap* face = g_obj.res ? g_obj.res->pixmap(19) : nullptr;
    m_icon.reset(face ? TRes::makeIcon(face, 4, 0) : nullptr);
    const QSize b = TRes::size(19);
    const int W = width(), H = height();
    m_btnOk = new TButton(this, m_icon.get(), textOf(23), 0, theme(0), 4);
    m_btnOk->resize(b);
    m_btnOk->move(W / 2 - 12 - b.width(), H - 12 - b.height());
    m_btnOk->show();
    m_btnCancel = new TButton(this, m_icon.get(), textOf(24), 1, theme(0), 4);
    m_btnCancel->resize(b);
    m_btnCancel->move(W / 2 + 12, H - 12 - b.height());
    m_btnCancel->show();

    for (auto& row : m_keys)
        for (VKeyEntry& k : row) k = VKeyEntry();
    for (int c = 0; c < 14; ++c) m_keys[0][c] = {13 + p + 26 * c, 76, 22, 26, 0, {}};
    for (int c = 0; c < 13; ++c) m_keys[1][c] = {25 + p + 26 * c, 104, 24, 26, 0, {}};
    m_keys[2][0] = {25, 132, 37, 26, 0, {}};
    for (int c = 1; c < 12; ++c) m_keys[2][c] = {65 + p + 26 * (c - 1), 132, 22, 26, 0, {}};
    m_keys[3][0] = {25, 160, 50, 26, 0, {}};
    for (int c = 1; c < 11; ++c) m_keys[3][c] = {77 + p + 26 * (c - 1), 160, 24, 26, 0, {}};

    m_mode = Mode_Lower;
    loadCaptions();
}

void TVKeyboard::loadCaptions()
{
    QTextCodec* codec = m_mode == Mode_Hangul ? codec_kor : nullptr;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            const char* text = kCaptions[m_mode][r][c];
            if (!text || !*text) break;
            vkeySetCaption(m_keys[r][c], QString::fromUtf8(text), codec);
        }
}

void TVKeyboard::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void TVKeyboard::setText(const QString& text)
{
    if (m_edit) m_edit->setText(text);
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
    const auto* osd = static_cast<const OsdProp*>(g_obj.config->getproperty(IDX_PROP_OSD, 0));
    if (!osd) return 2;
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
    if (codec_kor && languageIndex() == KoreanLanguage) return codec_kor->toUnicode(key.caption);
    return QString::fromLatin1(key.caption);
}

void TVKeyboard::connectTo()
{
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) connect(b, &TButton::sg_clicked, this, &TVKeyboard::sl_btnclicked, Qt::UniqueConnection);
    connect(this, &TVKeyboard::sg_keynotify, this, &TVKeyboard::sl_keynotify, Qt::UniqueConnection);
}

void TVKeyboard::disconnectFrom()
{
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) disconnect(b, &TButton::sg_clicked, this, &TVKeyboard::sl_btnclicked);
    disconnect(this, &TVKeyboard::sg_keynotify, this, &TVKeyboard::sl_keynotify);
}

void TVKeyboard::evtShow()
{
    qDebug("TVKeyboard::evtShow!!\n");
    // Hangul captions are only readable while the interface is Korean
    if (m_mode == Mode_Hangul && !koreanOffered()) {
        m_mode = Mode_Lower;
        loadCaptions();
    }
    m_focusRect = QRect();
    m_focusRow = 5;
    m_focusCol = 0;
    if (m_btnOk) m_btnOk->setFocus(Qt::OtherFocusReason);
    m_focus = m_btnOk;
    if (m_edit) {
        m_edit->keepCursorAtEnd();
        m_base = m_edit->text();
    }
    if (m_hic) hangul_ic_reset(m_hic);
}

void TVKeyboard::evtHide()
{
    m_macMode = 0;
    setFocusMode(0);
}

void TVKeyboard::evtLanguage()
{
    if (m_btnOk) m_btnOk->setCaption(textOf(23));
    if (m_btnCancel) m_btnCancel->setCaption(textOf(24));
}

QWidget* TVKeyboard::widgetAtFocus() const
{
    if (m_focusRow == 0) return m_edit;
    if (m_focusRow == 5) return m_focusCol == 0 ? static_cast<QWidget*>(m_btnOk) : m_btnCancel;
    return nullptr;
}

void TVKeyboard::repaintFrame(const QRect& r, int grow)
{
    if (r.isValid()) update(r.adjusted(-grow, -grow, grow, grow));
}

void TVKeyboard::applyFocus(const QRect& oldFrame)
{
    setFocus(Qt::OtherFocusReason);
    if (m_focusRow == 5) {
        QWidget* b = widgetAtFocus();
        if (b) b->setFocus(Qt::OtherFocusReason);
        m_focusRect = QRect();
    } else if (m_focusRow >= 1 && m_focusRow <= 4) {
        setFocusMode(1);
        if (m_edit) {
            m_edit->setFocus(Qt::OtherFocusReason);
            m_edit->update();
        }
        m_focusRect = m_keys[m_focusRow - 1][m_focusCol].rect();
    } else {
        setFocusMode(0);
        if (m_edit) {
            m_edit->setFocus(Qt::OtherFocusReason);
            m_edit->update();
        }
        m_focusRect = QRect();
    }
    repaintFrame(oldFrame, 3);
    repaintFrame(m_focusRect, 3);
}

void TVKeyboard::moveFocus(int dx, int dy, int wrap)
{
    const int oc = m_focusCol, orow = m_focusRow;
    if (oc < 0 || orow < 0) return;
    vkeyMoveFocus(m_focusCol, m_focusRow, dx, dy, wrap, m_cols, true);
    qDebug("TVKeyboard::moveFocus.. old(%d,%d) new(%d,%d)\n", oc, orow, m_focusCol, m_focusRow);
    applyFocus(m_focusRect);
}

void TVKeyboard::evtKeydown(int key)
{
    if (m_edit && m_edit->isLock(key)) return;
    if (m_focusCol < 0 || m_focusRow < 0) {
        const QRect old = m_focusRect;
        m_focusRow = 5;
        m_focusCol = 0;
        applyFocus(old);
        return;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const QRect old = m_focusRect;
        m_focusRow = 1;
        m_focusCol = key == Qt::Key_0 ? 10 : key - Qt::Key_0;
        applyFocus(old);
        m_curRow = 0;
        m_curCol = m_focusCol;
        const int code = m_keys[0][m_focusCol].code;
        emit sg_keynotify(1, code);
        emit sg_keynotify(0, code);
        return;
    }
    switch (key) {
    case Qt::Key_Enter: {
        m_focus = widgetAtFocus();
        if (m_focus == m_edit && m_edit) {
            QCoreApplication::postEvent(m_edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        } else if (m_focus) {
            postSpace(m_focus, true);
        } else if (m_focusRow >= 1 && m_focusRow <= 4) {
            m_curRow = m_focusRow - 1;
            m_curCol = m_focusCol;
            emit sg_keynotify(1, m_keys[m_curRow][m_curCol].code);
        }
        break;
    }
    case Qt::Key_Left:
        moveFocus(-1, 0, 0);
        break;
    case Qt::Key_Right:
        moveFocus(1, 0, 0);
        break;
    case Qt::Key_Up:
        moveFocus(0, -1, 0);
        break;
    case Qt::Key_Down:
        moveFocus(0, 1, 0);
        break;
    case JOG_RIGHT_KEY:
        moveFocus(1, 0, 1);
        break;
    case JOG_LEFT_KEY:
        moveFocus(-1, 0, 1);
        break;
    case Qt::Key_Escape:
        sl_btnclicked(1, 0);
        break;
    default:
        break;
    }
}

void TVKeyboard::evtKeyup(int key)
{
    if (key != Qt::Key_Enter) return;
    m_focus = widgetAtFocus();
    if (m_focus) postSpace(m_focus, false);
}

void TVKeyboard::mousePressEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton) return;
    const QRect old = m_focusRect;
    QRect hit;
    for (int r = 0; r < Rows && hit.isNull(); ++r)
        for (int c = 0; c < Cols; ++c) {
            const VKeyEntry& k = m_keys[r][c];
            if (k.empty() || !k.rect().contains(e->pos())) continue;
            const QPoint g = mapToGlobal(QPoint(k.x, k.y));
            qDebug("============= virtual key pos x:%d y:%d =====================", g.x(), g.y());
            m_focusRow = r + 1;
            m_focusCol = c;
            m_curRow = r;
            m_curCol = c;
            hit = k.rect();
            update(hit.adjusted(-1, -1, 1, 1));
            setFocusMode(1);
            if (m_edit) m_edit->setFocus(Qt::OtherFocusReason);
            emit sg_keynotify(1, k.code);
            break;
        }
    m_focusRect = hit;
    if (m_focusRect != old) {
        repaintFrame(old, 3);
        repaintFrame(m_focusRect, 3);
    }
}

void TVKeyboard::mouseReleaseEvent(QMouseEvent*)
{
    if (m_curRow < 0) return;
    const VKeyEntry& k = m_keys[m_curRow][m_curCol];
    const QRect area = k.rect();
    emit sg_keynotify(0, k.code);
    m_curRow = m_curCol = -1;
    repaintFrame(area, 3);
}

void TVKeyboard::sl_btnclicked(int id, int)
{
    if (id != 0 && id != 1) return;
    const QString text = m_edit ? m_edit->text() : QString();
    hideWnd();
    emit sg_reply(id, text);
}

void TVKeyboard::sl_keynotify(int state, int code)
{
    if (state == 0) {
        m_curRow = m_curCol = -1;
        if (m_edit) {
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
            QCoreApplication::sendEvent(m_edit, &release);
        }
        return;
    }
    if (m_curRow < 0 || !m_edit) return;
    typeKey(m_curRow, m_curCol);
}

void TVKeyboard::typeKey(int row, int col)
{
    const VKeyEntry& key = m_keys[row][col];
    if (isCaption(key, "<-")) {
        if (m_mode == Mode_Hangul && m_hic) {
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
        m_mode = m_mode == Mode_Lower ? Mode_Upper : m_mode == Mode_Upper && korean ? Mode_Hangul : Mode_Lower;
        if (korean) {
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
        const QStringList parts = m_edit->text().split(QLatin1Char(':'));
        if (parts.size() < 6 && parts.last().size() == 2) m_edit->insert(QStringLiteral(":"));
    }
}

void TVKeyboard::composeKey(int row, int col)
{
    const VKeyEntry& key = m_keys[row][col];
    const char letter = composerLetter(row, col);
    const bool taken = hangul_ic_process(m_hic, letter);
    m_base += fromUcs4(hangul_ic_get_commit_string(m_hic));
    // a key the layout does not compose types its own text after the committed syllable
    if (!taken) {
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
    if (m_pixmap) p.drawPixmap(0, 0, *m_pixmap);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(theme(19));
    p.drawText(QRect(QPoint(8, 0), QPoint(width() - 1, 31)), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.setFont(font());
    p.setPen(theme(20));
    for (const auto& row : m_keys)
        for (const VKeyEntry& k : row) {
            if (k.empty()) break;
            p.drawText(k.rect(), Qt::AlignCenter, captionText(k));
        }
    if (m_focusRect.isValid()) {
        p.setPen(QPen(theme(37), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_focusRect.adjusted(1, 1, -1, -1));
    }
}
