/*
 * Reads and changes INI files through the Windows profile calls. Each call reads the whole file
 * into a list of lines and works on that list; a change writes the list back, so nothing is cached
 * between calls. Comments, blank lines and other keys stay in place, and the encoding is kept.
 * Section and key names are compared without regard to case, and the first match counts. One mutex
 * covers the whole read, change and write, so threads of this process cannot lose each other's
 * changes; it does not reach other processes.
 */
#include "win/profile.h"
#include "win/wtext.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace
{

// one lock for every profile call of the process, as Windows serialises them
std::mutex g_profileLock;

enum class Encoding { Utf8, Utf8Bom, Utf16Le };

// The defaults describe a file that does not exist yet, so a new one is written as UTF-8 with
// "\n".
struct IniText {
    QStringList lines;
    Encoding encoding = Encoding::Utf8;
    QString eol = QStringLiteral("\n");
    // Lets a reader tell a missing file from a missing key when it sets the last error.
    bool exists = false;
};

// Fills in path only when it returns true; otherwise the last error is already set.
bool pathOk(LPCWSTR fileName, QString& path)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (win::wlen(fileName) >= static_cast<size_t>(MAX_PATH)) {
        qWarning("profile: path longer than %d characters refused", MAX_PATH);
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    path = QString::fromStdU16String(win::toNativePath(fileName));
    return true;
}

IniText readIni(const QString& path)
{
    IniText ini;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return ini;
    ini.exists = true;
    const QByteArray data = f.readAll();
    QString text;
    // The byte order mark decides the encoding, and text without one is read as UTF-8. For UTF-16
    // the two mark bytes are left out and the rest halved: 10 bytes give 4 units.
    if (data.startsWith("\xFF\xFE")) {
        ini.encoding = Encoding::Utf16Le;
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData() + 2), (data.size() - 2) / 2);
    } else if (data.startsWith("\xEF\xBB\xBF")) {
        ini.encoding = Encoding::Utf8Bom;
        text = QString::fromUtf8(data.mid(3));
    } else {
        text = QString::fromUtf8(data);
    }
    // A single "\r\n" anywhere makes every line end that way when the file is written back.
    if (text.contains(QLatin1String("\r\n"))) ini.eol = QStringLiteral("\r\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ini.lines = text.split(QLatin1Char('\n'));
    // a final line break leaves one empty piece that is not a line
    if (!ini.lines.isEmpty() && ini.lines.last().isEmpty()) ini.lines.removeLast();
    return ini;
}

bool writeIni(const QString& path, const IniText& ini)
{
    QString text = ini.lines.join(ini.eol);
    // The join only puts breaks between lines; this adds the one after the last line, which
    // readIni takes off again.
    if (!ini.lines.isEmpty()) text += ini.eol;
    QByteArray data;
    switch (ini.encoding) {
    case Encoding::Utf16Le:
        data = QByteArray("\xFF\xFE", 2);
        // The low byte goes first whatever the machine's own order: "A", U+0041, is written as 41
        // 00.
        for (const QChar c : text) {
            data.append(static_cast<char>(c.unicode() & 0xff));
            data.append(static_cast<char>(c.unicode() >> 8));
        }
        break;
    case Encoding::Utf8Bom:
        data = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case Encoding::Utf8:
        data = text.toUtf8();
        break;
    }
    // The data goes to a temporary file that replaces the old one on commit, so a failed write
    // leaves the old contents in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    // Runs after the new contents are in place, so false from here does not mean that the file is
    // unchanged.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool isComment(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// the section name of a "[name]" line, or a null string
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return QString();
    // Text after the bracket is ignored and a missing bracket is accepted: "[Main] x" and "[Main"
    // both give "Main".
    const int end = t.indexOf(QLatin1Char(']'));
    return (end < 0 ? t.mid(1) : t.mid(1, end - 1)).trimmed();
}

// the key of a "key=value" line, or a null string
QString keyOf(const QString& line, QString* value = nullptr)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t) || t.startsWith(QLatin1Char('['))) return QString();
    // The first "=" splits the line, so "a = b = c" gives the key "a" and the value "b = c".
    const int eq = t.indexOf(QLatin1Char('='));
    if (eq < 0) return QString();
    if (value) *value = t.mid(eq + 1).trimmed();
    return t.left(eq).trimmed();
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// first line of the section's body and the line after its last line; -1 when the section is missing
int findSection(const QStringList& lines, const QString& section, int* end)
{
    // For the lines "[A]", "x=1", "[B]", section A gives 1 with end 2. The header is thus always
    // at the returned index minus 1, and an empty section returns the same number as its end. A
    // second section of the same name is not reached.
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionOf(lines[i]);
        if (s.isNull() || !same(s, section)) continue;
        int j = i + 1;
        while (j < lines.size() && sectionOf(lines[j]).isNull()) ++j;
        if (end) *end = j;
        return i + 1;
    }
    return -1;
}

bool lookup(const IniText& ini, const QString& section, const QString& key, QString& value)
{
    int end = 0;
    const int begin = findSection(ini.lines, section, &end);
    if (begin < 0) return false;
    for (int i = begin; i < end; ++i) {
        QString v;
        const QString k = keyOf(ini.lines[i], &v);
        if (!k.isNull() && same(k, key)) {
            // One matching pair of quotes is taken off, so "'a'" gives a. The size test keeps a
            // value that is a lone quote from matching itself.
            if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
                v.back() == v.front())
                v = v.mid(1, v.size() - 2);
            value = v;
            return true;
        }
    }
    return false;
}

DWORD copyOut(const QString& text, LPWSTR buffer, DWORD size)
{
    const std::u16string u = text.toStdU16String();
    // Needs size to be at least 1, or size - 1 would wrap; the caller checks this. With size 4,
    // "hello" becomes "hel" and a NUL, and 3 is returned.
    const DWORD n = static_cast<DWORD>(qMin<size_t>(u.size(), size - 1));
    std::copy(u.begin(), u.begin() + n, buffer);
    buffer[n] = 0;
    return n;
}

// names, each with its NUL, and a final NUL; cut to fit
DWORD copyList(const QStringList& names, LPWSTR buffer, DWORD size)
{
    if (size < 2) {
        buffer[0] = 0;
        return 0;
    }
    DWORD pos = 0;
    for (const QString& name : names) {
        const std::u16string u = name.toStdU16String();
        if (pos + u.size() + 1 > size - 1) {
            // the last name is cut and the list ends with two NULs
            const DWORD room = size - 2 - pos;
            std::copy(u.begin(), u.begin() + room, buffer + pos);
            buffer[size - 2] = 0;
            buffer[size - 1] = 0;
            return size - 2;
        }
        std::copy(u.begin(), u.end(), buffer + pos);
        pos += static_cast<DWORD>(u.size());
        buffer[pos++] = 0;
    }
    buffer[pos] = 0;
    return pos;
}

} // namespace

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT nDefault, LPCWSTR fileName)
{
    QString path;
    if (!section || !key || !pathOk(fileName, path)) return static_cast<UINT>(nDefault);
    std::lock_guard<std::mutex> lock(g_profileLock);
    const IniText ini = readIni(path);
    QString value;
    // The default is only for a key that is not found; a value that does not start with a number,
    // such as "abc", gives 0.
    if (!lookup(ini, QString::fromUtf16(section), QString::fromUtf16(key), value)) return static_cast<UINT>(nDefault);
    int i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+')))
        negative = value[i++] == QLatin1Char('-');
    int base = 10;
    if (value.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        base = 16;
        i += 2;
    }
    uint32_t n = 0;
    // Stops at the first character that is not a digit of the base: "12abc" gives 12 and "0x1F"
    // gives 1 * 16 + 15 = 31. Values too large wrap modulo 2^32.
    for (; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        uint32_t d = 0;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            break;
        n = n * static_cast<uint32_t>(base) + d;
    }
    // Negation is done unsigned, so "-5" gives 0xFFFFFFFB, which reads as -5 when cast to INT.
    return negative ? static_cast<UINT>(0u - n) : n;
}

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR lpDefault, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName)
{
    if (!buffer || size == 0) return 0;
    // Emptied first, so the caller has a valid string even if the path is refused.
    buffer[0] = 0;
    QString path;
    if (!pathOk(fileName, path)) return 0;
    std::lock_guard<std::mutex> lock(g_profileLock);
    const IniText ini = readIni(path);
    // A null section asks for the names of all sections; a null key, below, asks for the keys of
    // one section.
    if (!section) {
        QStringList names;
        for (const QString& line : ini.lines) {
            const QString s = sectionOf(line);
            if (!s.isNull()) names << s;
        }
        return copyList(names, buffer, size);
    }
    if (!key) {
        QStringList names;
        int end = 0;
        const int begin = findSection(ini.lines, QString::fromUtf16(section), &end);
        // The test on begin keeps a missing section, -1, from being used as an index; the list is
        // then empty.
        for (int i = begin; begin >= 0 && i < end; ++i) {
            const QString k = keyOf(ini.lines[i]);
            if (!k.isNull()) names << k;
        }
        return copyList(names, buffer, size);
    }
    QString value;
    if (!lookup(ini, QString::fromUtf16(section), QString::fromUtf16(key), value)) {
        // Set only when the default is used, so the caller can tell a missing key from a missing
        // file.
        SetLastError(ini.exists ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
        // trailing blanks of the default are dropped, as for a value
        QString def = lpDefault ? QString::fromUtf16(lpDefault) : QString();
        while (def.endsWith(QLatin1Char(' '))) def.chop(1);
        return copyOut(def, buffer, size);
    }
    return copyOut(value, buffer, size);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName)
{
    QString path;
    if (!section || !pathOk(fileName, path)) return FALSE;
    std::lock_guard<std::mutex> lock(g_profileLock);
    IniText ini = readIni(path);
    const QString sec = QString::fromUtf16(section);
    int end = 0;
    const int begin = findSection(ini.lines, sec, &end);
    // A null key removes the whole section, from its header, one line before begin, up to the next
    // header. If there is no such section, the call succeeds without writing.
    if (!key) {
        if (begin < 0) return TRUE;
        ini.lines.erase(ini.lines.begin() + begin - 1, ini.lines.begin() + end);
        return writeIni(path, ini) ? TRUE : FALSE;
    }
    const QString k = QString::fromUtf16(key);
    int at = -1;
    for (int i = begin; begin >= 0 && i < end; ++i) {
        const QString found = keyOf(ini.lines[i]);
        if (!found.isNull() && same(found, k)) {
            at = i;
            break;
        }
    }
    // A null value removes the key's line; a key that is not there counts as success and the file
    // is not touched.
    if (!value) {
        if (at < 0) return TRUE;
        ini.lines.removeAt(at);
        return writeIni(path, ini) ? TRUE : FALSE;
    }
    const QString v = QString::fromUtf16(value);
    if (at >= 0) {
        // The key keeps the spelling it has in the file, and everything after it is replaced by
        // the new value.
        ini.lines[at] = keyOf(ini.lines[at]) + QLatin1Char('=') + v;
    } else if (begin >= 0) {
        // after the section's last non-blank line
        int pos = end;
        while (pos > begin && ini.lines[pos - 1].trimmed().isEmpty()) --pos;
        // With "[A]", "x=1", "", "[B]" the new key goes in at index 2, so the blank line still
        // separates the sections. In an empty section it lands right under the header.
        ini.lines.insert(pos, k + QLatin1Char('=') + v);
    } else {
        // A missing section is added at the end of the file together with its first key; this is
        // also how a new file gets its first lines.
        ini.lines << QLatin1Char('[') + sec + QLatin1Char(']') << k + QLatin1Char('=') + v;
    }
    if (!writeIni(path, ini)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}
