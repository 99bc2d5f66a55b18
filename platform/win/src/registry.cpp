/*
 * Keeps keys with named text values in memory and stores them in one text file. Keys sit in a flat
 * list under their full paths, parents as entries of their own, and both paths and value names
 * compare without regard to case. load replaces the memory contents and save writes them all out.
 * edit runs load, a callback and save under a lock file, which is the order needed when several
 * processes change the same file.
 */
#include "win/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace
{

QString q(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

bool same(const std::u16string& a, const std::u16string& b)
{
    return q(a).compare(q(b), Qt::CaseInsensitive) == 0;
}

// a key path without doubled, leading or trailing separators
std::u16string normal(const std::u16string& key)
{
    const QStringList parts = q(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('\\')).toStdU16String();
}

// one line of the file holds one value: its name and text escaped
QString escape(const std::u16string& text, bool name)
{
    // Backslashes are doubled so that unescape can tell them from escapes. An equals sign is
    // escaped in names alone, as splitAt stops at the first bare one and leaves the rest to the
    // value: name a=b is written a\eb.
    QString out;
    for (QChar c : q(text)) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (name && c == QLatin1Char('='))
            out += QLatin1String("\\e");
        else
            out += c;
    }
    return out;
}

std::u16string unescape(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            // Both characters of an escape are consumed together, so a doubled backslash yields
            // one and can't start another escape. A lone backslash at the end of the text is kept.
            const QChar n = text[++i];
            c = n == QLatin1Char('n')   ? QChar(u'\n')
                : n == QLatin1Char('r') ? QChar(u'\r')
                : n == QLatin1Char('e') ? QChar(u'=')
                                        : n;
        }
        out += c;
    }
    return out.toStdU16String();
}

// the first '=' that is not escaped
int splitAt(const QString& line)
{
    // Stepping over the character after a backslash keeps an escaped one from being taken as the
    // separator.
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\'))
            ++i;
        else if (line[i] == QLatin1Char('='))
            return i;
    }
    return -1;
}

} // namespace

namespace win
{

std::u16string registryFile()
{
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    return (config + QStringLiteral("/Oxwyn/registry.ini")).toStdU16String();
}

std::u16string guidText(const GUID& g)
{
    return QString::asprintf("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                             g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                             g.Data4[7])
        .toStdU16String();
}

// An empty name selects the default file. Nothing is read here; the contents arrive with load or
// edit.
Registry::Registry(std::u16string file) : m_file(file.empty() ? registryFile() : std::move(file)) {}

bool Registry::load()
{
    // Cleared before the file is opened, so a failed load leaves the registry empty. A file that
    // doesn't exist counts as an empty registry and succeeds.
    m_keys.clear();
    QFile f(q(m_file));
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) return false;
    QTextStream in(&f);
    in.setCodec("UTF-8");
    Key* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const std::u16string path = normal(line.mid(1, line.size() - 2).toStdU16String());
            createKey(path);
            // Looked up after createKey, because adding entries can move the existing ones.
            // setValue below finds this key present and adds none, so the pointer holds until the
            // next section. An empty section name gives null, and the lines under it are skipped.
            current = find(path);
            continue;
        }
        const int at = splitAt(line);
        if (!current || at < 0) continue;
        // A bare @ stands for the empty name, matching what save writes.
        const std::u16string name = line.left(at) == QLatin1String("@") ? std::u16string() : unescape(line.left(at));
        // Going through setValue means that a repeated name keeps the last value.
        setValue(current->path, name, unescape(line.mid(at + 1)));
    }
    return true;
}

bool Registry::save() const
{
    const QFileInfo info(q(m_file));
    if (!QDir().mkpath(info.absolutePath())) return false;
    // Restricts the whole folder to its owner, not just the registry file.
    QFile::setPermissions(info.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // leaves the old contents. It remembers write errors, which is why commit alone is checked.
    QSaveFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString text = QStringLiteral("; the registry of the Oxwyn classes\n");
    for (const Key& k : m_keys) {
        text += QStringLiteral("\n[") + q(k.path) + QStringLiteral("]\n");
        for (const auto& [name, value] : k.values)
            text += (name.empty() ? QStringLiteral("@") : escape(name, true)) + QLatin1Char('=') +
                    escape(value, false) + QLatin1Char('\n');
    }
    f.write(text.toUtf8());
    return f.commit();
}

bool Registry::edit(const std::function<bool(Registry&)>& change)
{
    const QFileInfo info(q(m_file));
    if (!QDir().mkpath(info.absolutePath())) return false;
    // A separate lock file is needed because save replaces the data file itself. It is held until
    // this function returns, after save; waiting for it gives up after 5 seconds.
    QLockFile lock(info.absoluteFilePath() + QStringLiteral(".lock"));
    if (!lock.tryLock(5000)) return false;
    // Rereading under the lock lets the callback start from what other processes last saved;
    // unsaved changes in memory are discarded.
    if (!load()) return false;
    // A callback that returns false leaves the file untouched, but its changes stay in memory.
    if (!change(*this)) return false;
    return save();
}

Registry::Key* Registry::find(const std::u16string& key)
{
    // The returned pointer refers into m_keys and must not be kept across calls that add or remove
    // keys.
    const std::u16string path = normal(key);
    for (Key& k : m_keys)
        if (same(k.path, path)) return &k;
    return nullptr;
}

const Registry::Key* Registry::find(const std::u16string& key) const
{
    return const_cast<Registry*>(this)->find(key);
}

bool Registry::hasKey(const std::u16string& key) const
{
    return find(key) != nullptr;
}

void Registry::createKey(const std::u16string& key)
{
    const std::u16string path = normal(key);
    if (path.empty() || find(path)) return;
    const size_t cut = path.rfind(u'\\');
    // Parents are added first: A\B\C appends A, then A\B, then itself. The recursion ends at an
    // existing key or a path without a separator.
    if (cut != std::u16string::npos) createKey(path.substr(0, cut));
    m_keys.push_back(Key{path, {}});
}

void Registry::setValue(const std::u16string& key, const std::u16string& name, const std::u16string& value)
{
    createKey(key);
    Key* k = find(key);
    // Null here means the path was empty, since createKey refuses that one.
    if (!k) return;
    for (auto& [n, v] : k->values) {
        // Overwriting keeps the spelling under which the name was first stored.
        if (same(n, name)) {
            v = value;
            return;
        }
    }
    k->values.emplace_back(name, value);
}

std::u16string Registry::value(const std::u16string& key, const std::u16string& name,
                               const std::u16string& fallback) const
{
    // The fallback covers a missing key as well as a missing name; a value stored as empty text is
    // returned as empty.
    const Key* k = find(key);
    if (!k) return fallback;
    for (const auto& [n, v] : k->values)
        if (same(n, name)) return v;
    return fallback;
}

bool Registry::removeTree(const std::u16string& key)
{
    const std::u16string path = normal(key);
    if (path.empty()) return false;
    // The trailing separator limits the match to descendants: removing A\B takes A\B\C but leaves
    // A\BC.
    const QString prefix = q(path) + QLatin1Char('\\');
    const size_t before = m_keys.size();
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(),
                                [&](const Key& k) {
                                    return same(k.path, path) || q(k.path).startsWith(prefix, Qt::CaseInsensitive);
                                }),
                 m_keys.end());
    return m_keys.size() != before;
}

std::vector<std::u16string> Registry::keys() const
{
    std::vector<std::u16string> out;
    for (const Key& k : m_keys) out.push_back(k.path);
    return out;
}

} // namespace win
