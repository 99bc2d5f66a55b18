/*
 * Holds an INI text as raw lines with an index of entries over them, so one value can be rewritten
 * while the other lines keep their spelling. parse() fills three lists: the lines, the entries,
 * each of which remembers its line's index, and the section names. Lookups search the entries;
 * set() checks a value, rewrites the tail of its line through escaped() and updates the entry, and
 * text() joins the lines again. What escaped() writes, unescaped() must read back unchanged, or an
 * edited value would differ after the next parse().
 */
#include "conftext.h"

#include <QRegularExpression>

namespace vessk
{
namespace
{

// Gives -1 for anything but a hex digit; callers use the sign to see where an escape ends or
// fails.
int hexValue(char c)
{
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// "%XX" and "%UXXXX" escapes of a key
QString unescapedKey(const QByteArray& raw)
{
    QString out;
    for (int i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // A backslash in a stored name becomes '/', so lookups have to use the slash form.
        if (c == '\\') {
            out += QLatin1Char('/');
            continue;
        }
        // "%U" takes four digits, a plain "%" two: "%5B" gives '[' and "%U0416" the single
        // character 0x0416.
        const int digits = c == '%' && i + 1 < raw.size() && raw[i + 1] == 'U' ? 4 : 2;
        const int first = i + 1 + (digits == 4 ? 1 : 0);
        // A '%' with too few characters behind it stands for itself, as does one whose digits turn
        // out not to be hex; reading goes on with the next character.
        if (c != '%' || first + digits > raw.size()) {
            out += QLatin1Char(c);
            continue;
        }
        int code = 0;
        bool ok = true;
        for (int k = 0; k < digits && ok; ++k) {
            const int v = hexValue(raw[first + k]);
            ok = v >= 0;
            code = code * 16 + v;
        }
        if (!ok) {
            out += QLatin1Char(c);
            continue;
        }
        out += QChar(ushort(code));
        // Stops on the last digit, since the loop's own increment steps past it.
        i = first + digits - 1;
    }
    return out;
}

} // namespace

void ConfText::parse(const QByteArray& text)
{
    m_lines.clear();
    m_entries.clear();
    m_groups.clear();
    QString group;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        m_lines.push_back(line);
        const QByteArray t = line.trimmed();
        if (t.isEmpty() || t.startsWith(';')) continue;
        if (t.startsWith('[')) {
            const int close = t.indexOf(']');
            const QByteArray name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
            // [General], in any case, becomes the empty group, which keys above the first section
            // also get. [%General] gives a group named "General": its '%' survives unescapedKey(),
            // as "Ge" is no hex pair, and is removed below.
            group = name.compare("general", Qt::CaseInsensitive) == 0 ? QString() : unescapedKey(name);
            if (group.startsWith(QLatin1Char('%'))) group.remove(0, 1);
            if (!m_groups.contains(group)) m_groups << group;
            continue;
        }
        const int eq = t.indexOf('=');
        // A line without '=' or without a key makes no entry, but it is already in m_lines, so
        // text() still returns it.
        if (eq <= 0) continue;
        m_entries.push_back(
            Entry{group, unescapedKey(t.left(eq).trimmed()), unescaped(t.mid(eq + 1)), int(m_lines.size()) - 1});
    }
    // the text ends with a line end: no empty last line of its own
    if (!m_lines.empty() && m_lines.back().isEmpty()) m_lines.pop_back();
}

QByteArray ConfText::text() const
{
    QByteArray out;
    for (const QByteArray& l : m_lines) {
        out += l;
        out += '\n';
    }
    return out;
}

QStringList ConfText::groups() const
{
    return m_groups;
}

std::vector<const ConfText::Entry*> ConfText::entries(const QString& group) const
{
    // The pointers lead into m_entries: set() edits in place and keeps them valid, the next
    // parse() does not.
    std::vector<const Entry*> out;
    for (const Entry& e : m_entries)
        if (e.group == group) out.push_back(&e);
    return out;
}

const ConfText::Entry* ConfText::find(const QString& group, const QString& key) const
{
    // When a group holds a key twice, the first one counts, for reading and for set() alike.
    for (const Entry& e : m_entries)
        if (e.group == group && e.key == key) return &e;
    return nullptr;
}

ConfText::Entry* ConfText::find(const QString& group, const QString& key)
{
    return const_cast<Entry*>(static_cast<const ConfText*>(this)->find(group, key));
}

QString ConfText::value(const QString& group, const QString& key, const QString& fallback) const
{
    const Entry* e = find(group, key);
    return e ? e->value : fallback;
}

int ConfText::number(const QString& group, const QString& key, int fallback) const
{
    bool ok = false;
    // A missing key, an empty value and text that is no decimal int all end in the fallback.
    const int v = value(group, key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

bool ConfText::set(const QString& group, const QString& key, const QString& value)
{
    Entry* e = find(group, key);
    if (!e) return false;
    for (QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() > 0xFF) return false;
    // An unchanged value leaves the line alone, with whatever quoting and escapes it came with.
    if (e->value == value) return true;
    QByteArray& line = m_lines[size_t(e->line)];
    // The first '=' ends the key, as in parse(). Everything up to it stays, so the indent and the
    // key's escaped spelling survive.
    const int eq = line.indexOf('=');
    line = line.left(eq + 1) + escaped(value);
    e->value = value;
    return true;
}

bool ConfText::isSecret(const QString& key)
{
    // "pw", "pw01", "ppppw", "password": the recorder's password keys, numbered or not
    static const QRegularExpression kSecret(QStringLiteral("(pw|pwd|pass|passwd|password)[0-9]*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Only the end is anchored: "rtpw2" matches, "pwidth" does not.
    return kSecret.match(key).hasMatch();
}

QByteArray ConfText::escaped(const QString& value)
{
    // A leading '@' is doubled and unescaped() takes one off again: "@a" is stored as "@@a".
    const QString stored = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    bool quotes = false;
    bool escapeNextIfDigit = false;
    for (QChar qc : stored) {
        const ushort ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=') quotes = true;
        // The reader counts every hex digit after "\x" into the number, so a digit right behind an
        // escape is escaped too: 0xE9 and 'a' become "\xe9\x61", because "\xe9a" would read back
        // as 0xE9A. The flag stays set for the digit after that.
        if (escapeNextIfDigit && hexValue(char(ch)) >= 0 && ch < 0x80) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (ch <= 0x1F || ch >= 0x7F) {
            out += "\\x" + QByteArray::number(ch, 16);
            escapeNextIfDigit = true;
        } else {
            out += char(ch);
        }
    }
    // Without quotes, the reader would trim blanks at either end.
    if (quotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
    return out;
}

QString ConfText::unescaped(const QByteArray& raw)
{
    QString out;
    int i = 0;
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    // Quotes only switch this state and are dropped. Example: "a " in quotes with one more blank
    // behind it gives three characters with keep at 2, so the final trim removes the outer blank
    // and leaves the quoted one.
    bool quoted = false;
    int keep = 0; // characters not to be trimmed at the end
    while (i < raw.size()) {
        const char c = raw[i++];
        if (c == '"') {
            quoted = !quoted;
            keep = out.size();
        } else if (c == '\\' && i < raw.size()) {
            const char e = raw[i++];
            static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                               {'r', '\r'}, {'t', '\t'}, {'v', '\v'}};
            bool done = false;
            for (const auto& k : kEscapes)
                if (e == k[0]) {
                    out += QLatin1Char(k[1]);
                    done = true;
                }
            if (!done && e == 'x') {
                // Any number of digits is taken and the low 16 bits remain; with no digit at all
                // the result is character 0.
                uint v = 0;
                while (i < raw.size() && hexValue(raw[i]) >= 0) v = ((v << 4) + uint(hexValue(raw[i++]))) & 0xFFFF;
                out += QChar(ushort(v));
            } else if (!done && e >= '0' && e <= '7') {
                uint v = uint(e - '0');
                while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7') v = ((v << 3) + uint(raw[i++] - '0')) & 0xFFFF;
                out += QChar(ushort(v));
            } else if (!done) {
                // Any other character stands for itself, which covers the quote and backslash that
                // escaped() writes.
                out += QLatin1Char(e);
            }
            keep = out.size();
        } else {
            out += QLatin1Char(c);
            if (quoted) keep = out.size();
        }
    }
    while (out.size() > keep && (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('\t')))) out.chop(1);
    if (out.startsWith(QLatin1String("@@"))) out.remove(0, 1);
    return out;
}

} // namespace vessk
