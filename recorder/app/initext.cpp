/*
 * Keeps an INI file in memory in the dialect QSettings uses and turns it to and from bytes. parse
 * cuts the data into logical lines, decodes keys and values and stores them group by group through
 * put, which set uses as well. text rebuilds the text of changed groups, reuses the rest and joins
 * them. beginRewrite opens a new round; endRewrite, which text also calls, drops the keys of that
 * group not written since. The last group looked up is remembered, so code that adds or erases
 * groups must reset m_lastKnown.
 */
#include "app/initext.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace
{

enum : uchar { Space = 1, Special = 2 };

// ' ', '\t', '\n', '\r' are spaces; '\n', '\r', '"', ';', '=', '\\' end a run of plain bytes
struct CharTraits {
    uchar t[256] = {};
    constexpr CharTraits()
    {
        t[uchar(' ')] = Space;
        t[uchar('\t')] = Space;
        t[uchar('\n')] = Space | Special;
        t[uchar('\r')] = Space | Special;
        t[uchar('"')] = Special;
        t[uchar(';')] = Special;
        t[uchar('=')] = Special;
        t[uchar('\\')] = Special;
    }
};
constexpr CharTraits kTraits;

const char kHexDigits[] = "0123456789ABCDEF";

// One logical line from pos: quotes hide line ends, "\\" joins lines, ";" starts a comment. False at the end.
bool readLine(const QByteArray& data, int& pos, int& lineStart, int& lineLen, int& equalsPos)
{
    const int dataLen = data.size();
    const char* d = data.constData();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < dataLen && (kTraits.t[uchar(d[lineStart])] & Space)) ++lineStart;

    int i = lineStart;
    while (i < dataLen) {
        char ch = d[i];
        // Runs over plain bytes without testing for each special one; data that ends inside the
        // run ends the line.
        while (!(kTraits.t[uchar(ch)] & Special)) {
            if (++i == dataLen) goto done;
            ch = d[i];
        }
        ++i;
        if (ch == '=') {
            // The first = outside quotes divides key from value, so a=b=c has the key a and the
            // value b=c.
            if (!inQuotes && equalsPos == -1) equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Steps back onto the line end, which keeps it out of lineLen and leaves it for
                // the next call to skip as a space.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            // A backslash takes the next byte with it, so an escaped quote does not switch
            // inQuotes and an escaped line end does not end the line; the two bytes of a CR LF
            // pair are taken together.
            if (i < dataLen) {
                const char c = d[i++];
                if (i < dataLen) {
                    const char c2 = d[i];
                    if ((c == '\n' && c2 == '\r') || (c == '\r' && c2 == '\n')) ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < dataLen && d[i] != '\n' && d[i] != '\r') ++i;
                while (i < dataLen && (kTraits.t[uchar(d[i])] & Space)) ++i;
                // A comment that opens the line is dropped whole, and the line starts afresh at
                // the next text.
                lineStart = i;
            } else if (!inQuotes) {
                // A comment after other text ends the line here; the next call finds the semicolon
                // first and skips the comment.
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLen = i - lineStart;
    // Blank lines and comment lines are passed over above, so an empty line comes out only at the
    // end of the data.
    return lineLen > 0;
}

// "%XX" and "%UXXXX" escapes, "\\" for "/"; bytes are Latin-1.
QString unescapedKey(const char* d, int from, int to)
{
    // The bytes a\b%20c give the key a/b c. An escape that is cut short or has a bad digit keeps
    // its % and reading goes on right after it, so %zz stays %zz.
    QString result;
    result.reserve(to - from);
    int i = from;
    while (i < to) {
        const uchar ch = uchar(d[i]);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(char(ch));
            ++i;
            continue;
        }
        int numDigits = 2;
        int firstDigitPos = i + 1;
        if (d[i + 1] == 'U') {
            ++firstDigitPos;
            numDigits = 4;
        }
        bool ok = firstDigitPos + numDigits <= to;
        ushort code = 0;
        for (int k = 0; ok && k < numDigits; ++k) {
            const char c = d[firstDigitPos + k];
            const int v = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (v < 0) ok = false;
            code = ushort(code * 16 + v);
        }
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = firstDigitPos + numDigits;
    }
    return result;
}

// A character a key holds as it stands; any other is escaped.
bool plainKeyChar(ushort ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' ||
           ch == '.';
}

void escapedKey(const QString& key, QByteArray& out)
{
    // A space becomes %20, a backslash %5C and the character 0xAC00 %UAC00, so unescapedKey can
    // give the same key back.
    for (QChar qc : key) {
        const ushort ch = qc.unicode();
        if (ch == '/') {
            out += '\\';
        } else if (plainKeyChar(ch)) {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(ch >> shift) & 0xF];
        }
    }
}

void chopTrailingSpaces(QString& s, int limit)
{
    // limit marks the end of text that came from escapes or quotes; spaces before it were meant
    // and stay.
    int n = s.size();
    while (n > limit && (s.at(n - 1) == QLatin1Char(' ') || s.at(n - 1) == QLatin1Char('\t'))) --n;
    s.truncate(n);
}

// The value part of a line: quotes, escapes and "," between the items of a list. True for a list.
bool unescapedValue(const char* d, int from, int to, QString& str, QStringList& list)
{
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    // For the value x , "y " the run up to the comma is trimmed to x, the quoted item keeps its
    // space, and the list becomes "x" and "y ". Bytes are read as Latin-1, and state carries an
    // escape over from one pass to the next.
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    int i = from;
    int chopLimit = 0;
    // 0: skip spaces, 1: normal, 2: hex escape, 3: octal escape
    int state = 0;
    uint escapeVal = 0;
    while (true) {
        if (state == 0) {
            while (i < to && (d[i] == ' ' || d[i] == '\t')) ++i;
            state = 1;
            chopLimit = str.size();
        }
        if (state == 2 || state == 3) {
            if (i >= to) {
                // The value ends inside an escape: its character is still added, and no trimming
                // follows.
                str += QChar(ushort(escapeVal));
                break;
            }
            char ch = d[i];
            if (state == 2 && ch >= 'a') ch = char(ch - ('a' - 'A'));
            const bool digit =
                state == 2 ? ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) : (ch >= '0' && ch <= '7');
            if (digit) {
                // only the low 16 bits reach the character
                const uint v = ch <= '9' ? uint(ch - '0') : uint(ch - 'A' + 10);
                // For \x41 this goes from 0 to 4 to 0x41, an A; digits are taken as long as they
                // come, with no fixed count.
                escapeVal = ((escapeVal << (state == 2 ? 4 : 3)) + v) & 0xFFFF;
                ++i;
                continue;
            }
            str += QChar(ushort(escapeVal));
            state = 1;
            chopLimit = str.size();
        }
        if (i >= to) {
            if (!quoted) chopTrailingSpaces(str, chopLimit);
            break;
        }
        const char c = d[i];
        if (c == '\\') {
            ++i;
            if (i >= to) break;
            const char ch = d[i++];
            bool done = false;
            for (const auto& e : kEscapes) {
                if (ch == e[0]) {
                    str += QLatin1Char(e[1]);
                    done = true;
                    break;
                }
            }
            if (done) {
                chopLimit = str.size();
                continue;
            }
            if (ch == 'x') {
                escapeVal = 0;
                if (i >= to) break;
                const char h = d[i];
                if ((h >= '0' && h <= '9') || (h >= 'A' && h <= 'F') || (h >= 'a' && h <= 'f')) {
                    state = 2;
                    continue;
                }
            } else if (ch >= '0' && ch <= '7') {
                escapeVal = uint(ch - '0');
                state = 3;
                continue;
            } else if (ch == '\n' || ch == '\r') {
                if (i < to) {
                    const char ch2 = d[i];
                    if ((ch2 == '\n' || ch2 == '\r') && ch2 != ch) ++i;
                }
            }
            // An escape not known here, such as \q, adds nothing, and an escaped line end just
            // joins the lines.
            chopLimit = str.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) state = 0;
        } else if (c == ',' && !inQuotes) {
            if (!quoted) chopTrailingSpaces(str, chopLimit);
            // The first comma turns the value into a list; the last item is added after the loop,
            // so a trailing comma leaves an empty one.
            if (!isList) {
                isList = true;
                list.clear();
            }
            list.append(str);
            str.clear();
            quoted = false;
            ++i;
            state = 0;
        } else {
            // Starting one past i takes the current byte in any case, such as a comma inside
            // quotes, so the loop always moves on.
            int j = i + 1;
            while (j < to && d[j] != '\\' && d[j] != '"' && d[j] != ',') ++j;
            str += QLatin1String(d + i, j - i);
            i = j;
        }
    }
    if (isList) list.append(str);
    return isList;
}

// A stored text as QSettings decodes it: false when it would become anything but a text.
bool decodedText(QString& s)
{
    if (!s.startsWith(QLatin1Char('@'))) return true;
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@String("))) {
            // The prefix is 8 characters and the bracket 1: @String(ab) has 11, so 2 are kept from
            // index 8.
            s = s.mid(8, s.size() - 9);
            return true;
        }
        for (const char* other : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
            if (s.startsWith(QLatin1String(other))) return false;
        if (s == QLatin1String("@Invalid()")) return false;
    }
    // A doubled @ stands for a text that really begins with one; storedText writes it so.
    if (s.startsWith(QLatin1String("@@"))) s.remove(0, 1);
    return true;
}

void escapedString(const QString& str, QByteArray& out)
{
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const int startPos = out.size();
    for (QChar qc : str) {
        const ushort ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
        // After an open-ended escape a hex digit would be read as part of it, so it is escaped as
        // well: character 1 followed by a is written \x1\x61.
        if (escapeNextIfDigit && ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) {
            out += "\\x" + QByteArray::number(ch, 16);
            // The flag stays set, since this escape is open-ended too.
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    // Without quotes, a semicolon would start a comment, a comma would make a list and outer
    // spaces would be lost. startPos is needed because out already holds the key and earlier
    // items.
    if (needsQuotes || (startPos < out.size() && (out.at(startPos) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(startPos, '"');
        out += '"';
    }
}

QString storedText(const QString& s)
{
    if (s.contains(QChar::Null)) return QLatin1String("@String(") + s + QLatin1Char(')');
    if (s.startsWith(QLatin1Char('@'))) return QLatin1Char('@') + s;
    return s;
}

void escapedValue(const QVariant& v, QByteArray& out)
{
    if (v.userType() == QMetaType::QStringList) {
        const QStringList list = v.toStringList();
        if (list.isEmpty()) {
            // decodedText refuses this marker, so a key written with an empty list is absent after
            // parse.
            out += "@Invalid()";
            return;
        }
        // A list of one item is written like a plain text and is read back as a text, not a list.
        for (int i = 0; i < list.size(); ++i) {
            if (i) out += ", ";
            escapedString(storedText(list.at(i)), out);
        }
        return;
    }
    escapedString(storedText(v.toString()), out);
}

// A key of plain characters only, taken as it stands.
bool plainKey(const char* d, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (!plainKeyChar(uchar(d[i]))) return false;
    return from < to;
}

// Offset of the text of a value that holds no quote, escape or list (after its leading spaces), or -1.
int plainValue(const char* d, int from, int to)
{
    int n = 0;
    while (from + n < to && (d[from + n] == ' ' || d[from + n] == '\t')) ++n;
    // Any of these bytes needs the full decoder; for the rest parse copies the text straight from
    // the line.
    for (int i = from + n; i < to; ++i)
        if (d[i] == '\\' || d[i] == '"' || d[i] == ',') return -1;
    return n;
}

int trimmedEnd(const char* d, int from, int to)
{
    while (to > from && (d[to - 1] == ' ' || d[to - 1] == '\t')) --to;
    return to;
}

// Without leading, trailing and doubled "/", as QSettings names keys.
QString normalizedKey(const QString& key)
{
    if (!key.contains(QLatin1Char('/'))) return key;
    // For example /a//b/ becomes a/b.
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// The group and key of a key named inside group; "" is the group of keys outside any group.
void split(const QString& group, const QString& key, QString& g, QString& k)
{
    if (!group.isEmpty()) {
        g = group;
        k = key;
        return;
    }
    const int slash = key.indexOf(QLatin1Char('/'));
    // a/b/c gives the group a and the key b/c; only the first slash divides.
    g = slash < 0 ? QString() : key.left(slash);
    k = slash < 0 ? key : key.mid(slash + 1);
}

} // namespace

void IniText::parse(const QByteArray& data)
{
    m_groups.clear();
    // The remembered pointers may lead to groups that clear has just destroyed.
    m_lastKnown = false;
    m_rewriting = nullptr;
    const char* d = data.constData();
    int pos = 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    QString section;            // with its trailing "/", or empty
    bool simpleSection = false; // one group name, no "/" inside
    QString sectionGroup;
    while (readLine(data, pos, lineStart, lineLen, equalsPos)) {
        if (d[lineStart] == '[') {
            const int close = data.indexOf(']', lineStart);
            const QByteArray name =
                (close == -1 || close >= lineStart + lineLen ? data.mid(lineStart + 1, lineLen - 1)
                                                             : data.mid(lineStart + 1, close - lineStart - 1))
                    .trimmed();
            // Keys under [General] are kept in the group with the empty name; [%General] is how a
            // real group of that name is written.
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
                simpleSection = false;
                continue;
            }
            section = name.compare("%general", Qt::CaseInsensitive) == 0
                          ? QString::fromLatin1(name.constData() + 1, name.size() - 1)
                          : unescapedKey(name.constData(), 0, name.size());
            section += QLatin1Char('/');
            // a/ is simple, a/b/ is not: a key c under it belongs to group a as b/c.
            simpleSection = section.size() > 1 && section.indexOf(QLatin1Char('/')) == section.size() - 1;
            sectionGroup = section.left(section.size() - 1);
            continue;
        }
        if (equalsPos == -1) continue; // not a key: QSettings skips it too
        int keyEnd = equalsPos;
        while (keyEnd > lineStart && (d[keyEnd - 1] == ' ' || d[keyEnd - 1] == '\t')) --keyEnd;
        QString g, k;
        // A shortcut with the result the general path would give: under [net], the line's key ip
        // is group net, key ip.
        if (simpleSection && plainKey(d, lineStart, keyEnd)) {
            g = sectionGroup;
            k = QString::fromLatin1(d + lineStart, keyEnd - lineStart);
        } else {
            split(QString(), normalizedKey(section + unescapedKey(d, lineStart, keyEnd)), g, k);
        }
        if (k.isEmpty()) continue;

        QVariant value;
        bool keep = true;
        const int from = equalsPos + 1;
        const int to = lineStart + lineLen;
        // n counts the leading spaces, so 0 is a valid answer and only -1 sends the value to the
        // full decoder.
        if (const int n = plainValue(d, from, to); n >= 0) {
            QString text = QString::fromLatin1(d + from + n, trimmedEnd(d, from + n, to) - from - n);
            keep = decodedText(text);
            value = text;
        } else {
            QString str;
            QStringList list;
            if (unescapedValue(d, from, to, str, list)) {
                for (QString& item : list) keep = keep && decodedText(item);
                value = list;
            } else {
                keep = decodedText(str);
                value = str;
            }
        }
        if (keep)
            put(made(g), k, value);
        else
            removeKeys(g, k); // a later line of the same key wins, as in QSettings
    }
}

QByteArray IniText::text() const
{
    // An open rewrite is closed first, or keys not written in it would still be put out.
    endRewrite();
    int size = 0;
    for (const auto& [name, g] : m_groups) {
        // An unchanged group lends the text made last time; the extra 1 leaves room for the blank
        // line between groups.
        if (g.keys.isEmpty() || !g.changed) {
            size += g.text.size() + 1;
            continue;
        }
        g.changed = false;
        QByteArray& out = g.text;
        out.clear();
        if (name.isEmpty()) {
            out += "[General]\n";
        } else {
            QByteArray escaped;
            escapedKey(name, escaped);
            // Without the % the group would be read back as keys outside any group.
            if (escaped.compare("general", Qt::CaseInsensitive) == 0) escaped = "%General";
            out += '[';
            out += escaped;
            out += "]\n";
        }
        std::vector<Keys::const_iterator> sorted;
        sorted.reserve(size_t(g.keys.size()));
        for (auto it = g.keys.cbegin(); it != g.keys.cend(); ++it) sorted.push_back(it);
        // Sorting makes the text depend on the content alone, not on the order of the container.
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.key() < b.key(); });
        for (const auto& it : sorted) {
            escapedKey(it.key(), out);
            out += '=';
            escapedValue(it.value().value, out);
            out += '\n';
        }
        size += out.size() + 1;
    }
    QByteArray out;
    out.reserve(size);
    bool first = true;
    for (const auto& [name, g] : m_groups) {
        if (g.keys.isEmpty()) continue;
        if (!first) out += '\n';
        first = false;
        out += g.text;
    }
    return out;
}

const QVariant* IniText::find(const QString& groupName, const QString& key) const
{
    // With a group given, or no slash in the key, the names need no splitting and the remembered
    // group can serve. Otherwise net/ip is looked up as ip in net. The result points into the
    // table, so it must not be kept across changes.
    if (!groupName.isEmpty() || !key.contains(QLatin1Char('/'))) {
        const Group* g = group(groupName);
        if (!g) return nullptr;
        const auto ki = g->keys.constFind(key);
        return ki == g->keys.cend() || stale(g, *ki) ? nullptr : &ki->value;
    }
    QString gn, k;
    split(groupName, key, gn, k);
    const auto gi = m_groups.find(gn);
    if (gi == m_groups.end()) return nullptr;
    const auto ki = gi->second.keys.constFind(k);
    return ki == gi->second.keys.cend() || stale(&gi->second, *ki) ? nullptr : &ki->value;
}

IniText::Group* IniText::group(const QString& name) const
{
    // the section routines ask for one group many times in a row
    if (m_lastKnown && m_lastGroup == name) return m_last;
    const auto gi = m_groups.find(name);
    // A missing group is remembered as null, which is why m_lastKnown exists beside m_last.
    m_last = gi == m_groups.end() ? nullptr : &gi->second;
    m_lastGroup = name;
    m_lastKnown = true;
    return m_last;
}

IniText::Group& IniText::made(const QString& name)
{
    if (Group* g = group(name)) return *g;
    // The lookup has just remembered the group as missing, which stops being true on the next
    // line.
    m_lastKnown = false;
    return m_groups[name];
}

namespace
{

// Two values of type T, compared as that type: QVariant's own comparison converts them first.
template <typename T> bool sameValue(const QVariant& a, const QVariant& b)
{
    return *static_cast<const T*>(a.constData()) == *static_cast<const T*>(b.constData());
}

// Values of these types write the same text when they compare equal.
bool sameText(const QVariant& a, const QVariant& b)
{
    // The types must match before sameValue casts. A parsed text 5 and an int 5 therefore count as
    // different, which costs no more than making the group's text again.
    if (a.userType() != b.userType()) return false;
    switch (a.userType()) {
    case QMetaType::Int:
        return sameValue<int>(a, b);
    case QMetaType::UInt:
        return sameValue<uint>(a, b);
    case QMetaType::LongLong:
        return sameValue<qlonglong>(a, b);
    case QMetaType::ULongLong:
        return sameValue<qulonglong>(a, b);
    case QMetaType::Bool:
        return sameValue<bool>(a, b);
    case QMetaType::QString:
        return sameValue<QString>(a, b);
    case QMetaType::QStringList:
        return sameValue<QStringList>(a, b);
    case QMetaType::QByteArray:
        return sameValue<QByteArray>(a, b);
    default:
        return false;
    }
}

} // namespace

void IniText::put(Group& g, const QString& key, const QVariant& value)
{
    const auto it = g.keys.find(key);
    if (it == g.keys.end()) {
        g.keys.insert(key, Entry{value, m_round});
        g.changed = true;
        return;
    }
    // Marked even when the value is the same, or endRewrite would drop a key that was just
    // written.
    it->round = m_round;
    if (sameText(it->value, value)) return;
    it->value = value;
    g.changed = true;
}

void IniText::set(const QString& groupName, const QString& key, const QVariant& value)
{
    if (!groupName.isEmpty() || !key.contains(QLatin1Char('/'))) {
        put(made(groupName), key, value);
        return;
    }
    QString gn, k;
    split(groupName, key, gn, k);
    put(made(gn), k, value);
}

void IniText::beginRewrite(const QString& name)
{
    // An open rewrite has to finish under its own round number, before that goes up.
    endRewrite();
    ++m_round;
    // Null for a group that does not exist yet; endRewrite then has nothing to do, as there are no
    // old keys.
    m_rewriting = group(name);
    m_rewritingName = name;
}

void IniText::endRewrite() const
{
    Group* g = m_rewriting;
    if (!g) return;
    m_rewriting = nullptr;
    for (auto it = g->keys.begin(); it != g->keys.end();) {
        // Say a and b carry round 4 and the rewrite is round 5: if a alone is set, it now carries
        // 5 and b is erased.
        if (it->round != m_round) {
            it = g->keys.erase(it);
            g->changed = true;
        } else {
            ++it;
        }
    }
    if (g->keys.isEmpty()) {
        m_groups.erase(m_rewritingName);
        m_lastKnown = false;
    }
}

void IniText::remove(const QString& groupName, const QString& key)
{
    // a name at the top is also the group of that name, as in QSettings
    if (groupName.isEmpty() && !key.isEmpty() && !key.contains(QLatin1Char('/'))) removeKeys(key, QString());
    removeKeys(groupName, key);
}

void IniText::removeKeys(const QString& groupName, const QString& key)
{
    QString gn, k;
    split(groupName, key, gn, k);
    const auto gi = m_groups.find(gn);
    if (gi == m_groups.end()) return;
    m_lastKnown = false;
    Group& g = gi->second;
    if (k.isEmpty()) {
        // endRewrite must not be left with a pointer to the erased group.
        if (m_rewriting == &g) m_rewriting = nullptr;
        m_groups.erase(gi);
        return;
    }
    Keys& keys = g.keys;
    if (keys.remove(k)) g.changed = true;
    // and the keys below it
    const QString prefix = k + QLatin1Char('/');
    for (auto it = keys.begin(); it != keys.end();) {
        // Removing a takes a/b along, while ab stays, because the prefix ends in a slash.
        if (it.key().startsWith(prefix)) {
            it = keys.erase(it);
            g.changed = true;
        } else {
            ++it;
        }
    }
    if (keys.isEmpty()) {
        if (m_rewriting == &g) m_rewriting = nullptr;
        m_groups.erase(gi);
    }
}
