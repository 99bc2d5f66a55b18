/*
 * Reads event text such as "year=2012;month=8;" as a plain run of tokens, with no notion of pairs.
 * A lookup walks forward from the same position that direct token reads move, and a number is
 * parsed from whatever token follows the key.
 */
#include "display/search/controls/namedparams.h"

#include <algorithm>
#include <cstdint>

NamedParams::NamedParams(const char16_t* text, const char16_t* delimiters)
    : m_text(text ? QString::fromUtf16(text) : QString()),
      m_delimiters(delimiters ? QString::fromUtf16(delimiters) : QString())
{
}

// Runs of delimiters count as one, so an empty token means the end of the text, which value()
// relies on to stop.
QString NamedParams::next()
{
    const int n = m_text.size();
    while (m_pos < n && m_delimiters.contains(m_text.at(m_pos))) ++m_pos;
    const int start = m_pos;
    while (m_pos < n && !m_delimiters.contains(m_text.at(m_pos))) ++m_pos;
    return m_text.mid(start, m_pos - start);
}

QString NamedParams::value(const QString& key)
{
    for (;;) {
        const QString token = next();
        if (token.isEmpty()) return {};
        if (token == key) return next();
    }
}

int NamedParams::number(const QString& key)
{
    return toNumber(value(key));
}

int NamedParams::toNumber(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int64_t v = 0;
    for (; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        v = v * 10 + (text.at(i).unicode() - '0');
        // The cap is one above INT32_MAX so that "-2147483648" still comes out exact, and it keeps
        // v * 10 from overflowing however many digits follow.
        if (v > 0x7fffffffLL) v = 0x80000000LL; // saturates as the C conversion does
    }
    if (negative) v = -v;
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(v, INT32_MAX)));
}
