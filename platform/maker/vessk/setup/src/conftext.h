// The recorder's configuration file in memory, as the setup pages edit it: its sections and keys in file order,
// values read and written in the escaping of the INI text the recorder reads. Lines that are not edited stay as
// they came, byte for byte. Never written to a disk of the PC. One thread (the pages').
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace vessk
{

class ConfText
{
public:
    struct Entry {
        QString group;
        QString key;   // as the recorder reads it ("%5B" and the like undone)
        QString value; // unescaped
        int line = -1; // index into the lines
    };

    void parse(const QByteArray& text);
    QByteArray text() const;
    bool isEmpty() const { return m_entries.empty(); }

    QStringList groups() const;
    // The entries of a group in file order.
    std::vector<const Entry*> entries(const QString& group) const;
    // The value of a key; `fallback` when the file has none.
    QString value(const QString& group, const QString& key, const QString& fallback = QString()) const;
    int number(const QString& group, const QString& key, int fallback) const;
    // Changes a key that the file holds; false for a key it does not hold or a value it cannot carry (line
    // breaks and other control characters, characters beyond Latin-1).
    bool set(const QString& group, const QString& key, const QString& value);
    // Whether the recorder's value of this key is a password: it is shown masked.
    static bool isSecret(const QString& key);
    // The text a value is written as, quoted and escaped where the INI reading needs it.
    static QByteArray escaped(const QString& value);
    static QString unescaped(const QByteArray& raw);

private:
    Entry* find(const QString& group, const QString& key);
    const Entry* find(const QString& group, const QString& key) const;

    std::vector<QByteArray> m_lines; // without their line ends
    std::vector<Entry> m_entries;
    QStringList m_groups;
};

} // namespace vessk
