#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <map>

// The settings of one INI file in memory: groups of keys, read from and written as the text QSettings makes in its
// INI format (no codec: bytes are Latin-1, groups and keys in name order, "\n" line ends). Only numbers and texts
// come out of a file: a value that QSettings would decode into another type ("@Variant(...)", "@ByteArray(...)",
// "@Rect(...)" and the like) is left out, so its key reads as missing. Not locked; owned by one TProperty.
class IniText
{
public:
    void parse(const QByteArray& data);
    QByteArray text() const;

    // key may hold "/": the group is the part before the first one, as in QSettings.
    const QVariant* find(const QString& group, const QString& key) const;
    void set(const QString& group, const QString& key, const QVariant& value);
    // An empty key removes the whole group.
    void remove(const QString& group, const QString& key);
    bool isEmpty() const { return m_groups.empty(); }

private:
    // hashed for the look-ups of a read; sorted only when the text is written
    using Keys = QHash<QString, QVariant>;
    Keys* keys(const QString& group) const;
    // "" is the group of keys outside any group, written as "[General]"
    mutable std::map<QString, Keys> m_groups; // mutable only for the look-up cache
    mutable Keys* m_last = nullptr;           // the group last looked up, while no group is removed
    mutable QString m_lastGroup;
};
