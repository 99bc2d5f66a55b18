#pragma once

#include <QByteArray>
#include <QString>

class QPainter;
class QRect;

// Conversion between QString and fixed NUL-terminated byte fields (UTF-8 or the system locale's codec), and two
// drawing and formatting helpers. No state; callable from any thread except drawTextFit (GUI thread).
//
// A routine with a destination of n bytes writes at most n - 1 bytes of the conversion, a NUL and NULs up to n; with
// n 0 (or no destination) it writes nothing. A UTF-8 conversion is cut before a character that does not fit whole.

QString strFromUtf8(const char* s);
QString strFromLocal(const char* s);
int strToUtf8(char* dst, const QString& s, int n);
int strToLocal(char* dst, const QString& s, int n);
// At most 255 bytes, NUL-terminated.
QByteArray strToUtf8Buf(const QString& s);
QByteArray strToLocalBuf(const QString& s);
int localToUtf8(char* dst, const char* src, int n);
int localRecode(char* dst, const char* src, int n);

// Draws text in rect; a text as wide as rect or wider is squeezed horizontally to fit.
void drawTextFit(QPainter* painter, const QRect& rect, int flags, const QString& text);
// value with the given decimals, truncated; no decimal point when they are all zero ("29.9", "30", "-0.5").
QString formatFixed(int decimals, double value);

// Length of the longest prefix of s, at most max bytes, that does not end inside a UTF-8 character.
int utf8PrefixLength(const char* s, int size, int max);
