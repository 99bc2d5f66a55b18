/*
 * Converts between QString and byte strings, and fits texts and numbers for display. Conversions
 * to bytes end in copyField, which fills a caller's buffer, or in cutBuf, which returns a
 * QByteArray; both ask utf8PrefixLength where to cut when the bytes are UTF-8. The local variants
 * use the codec of the locale, fetched anew on each call.
 */
#include "app/textconv.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTextCodec>

#include <cstring>

namespace
{

const int kBufMax = 255;

QTextCodec* localCodec()
{
    return QTextCodec::codecForLocale();
}

bool localIsUtf8()
{
    // 106 is the IANA MIB number of UTF-8.
    return localCodec()->mibEnum() == 106;
}

// Copies bytes into dst of n bytes: the prefix that fits (whole characters when utf8), then NULs.
void copyField(char* dst, const QByteArray& bytes, int n, bool utf8)
{
    if (!dst || n <= 0) return;
    const int len = utf8 ? utf8PrefixLength(bytes.constData(), bytes.size(), n - 1) : qMin(bytes.size(), n - 1);
    std::memcpy(dst, bytes.constData(), len);
    // len is at most n - 1, so at least one NUL is written, and no old bytes stay behind in the
    // field.
    std::memset(dst + len, 0, n - len);
}

QByteArray cutBuf(const QByteArray& bytes, bool utf8)
{
    const int len = utf8 ? utf8PrefixLength(bytes.constData(), bytes.size(), kBufMax) : qMin(bytes.size(), kBufMax);
    return bytes.left(len);
}

} // namespace

int utf8PrefixLength(const char* s, int size, int max)
{
    // Past this line size is greater than max, so reading s[max] below stays inside the data.
    if (size <= max) return size;
    if (max <= 0) return 0;
    // s[n] is the first byte left out; step back over at most three continuation bytes to the character's start
    int n = max;
    // With 30 letters, a 3-byte character and max 31, s[31] is a continuation byte; one step back
    // reaches the character's first byte at 30, and 30 is returned.
    for (int back = 0; back < 3 && n > 0 && (uchar(s[n]) & 0xC0) == 0x80; ++back) --n;
    // Still on a continuation byte means the input is not valid UTF-8, so it is cut at max.
    return (uchar(s[n]) & 0xC0) == 0x80 ? max : n;
}

QString strFromUtf8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

QString strFromLocal(const char* s)
{
    return s ? localCodec()->toUnicode(s) : QString();
}

int strToUtf8(char* dst, const QString& s, int n)
{
    copyField(dst, s.toUtf8(), n, true);
    return 0;
}

int strToLocal(char* dst, const QString& s, int n)
{
    copyField(dst, localCodec()->fromUnicode(s), n, localIsUtf8());
    return 0;
}

QByteArray strToUtf8Buf(const QString& s)
{
    return cutBuf(s.toUtf8(), true);
}

QByteArray strToLocalBuf(const QString& s)
{
    return cutBuf(localCodec()->fromUnicode(s), localIsUtf8());
}

int localToUtf8(char* dst, const char* src, int n)
{
    copyField(dst, strFromLocal(src).toUtf8(), n, true);
    return 0;
}

int localRecode(char* dst, const char* src, int n)
{
    // src is decoded into a QString before dst is written, so both may be the same buffer.
    copyField(dst, localCodec()->fromUnicode(strFromLocal(src)), n, localIsUtf8());
    return 0;
}

void drawTextFit(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    const QFont kept = painter->font();
    const int w = QFontMetrics(kept).horizontalAdvance(text);
    const int width = rect.right() - rect.left() + 1;
    // The test for 0 also keeps the division below defined.
    if (w < width || w == 0) {
        painter->drawText(rect, flags, text);
        return;
    }
    QFont squeezed = kept;
    // A width of 100 for a text of 150 gives a stretch of 66 percent.
    squeezed.setStretch(qMax(1, width * 100 / w));
    painter->setFont(squeezed);
    painter->drawText(rect, flags, text);
    painter->setFont(kept);
}

QString formatFixed(int decimals, double value)
{
    qint64 p = 1;
    for (int i = 0; i < decimals; ++i) p *= 10;
    // For 29.97 with one decimal, n is 299, r is 9 and whole is 29.
    const qint64 n = qint64(double(p) * value);
    const qint64 r = n % p;
    const qint64 whole = qint64(value);
    if (r == 0) return QString::number(whole);
    // The padding keeps leading zeros: 2.0625 with two decimals has r 6 and gives "2.06".
    const QString digits = QStringLiteral("%1").arg(qAbs(r), decimals, 10, QLatin1Char('0'));
    if (r > 0) return QString::number(whole) + QLatin1Char('.') + digits;
    // The sign is added by hand because whole is 0 for values such as -0.5 and would lose it.
    return QLatin1Char('-') + QString::number(qAbs(whole)) + QLatin1Char('.') + digits;
}
