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
    // An empty key removes the whole group; so does a key without "/" given with no group (with the key of that name
    // outside any group), as in QSettings.
    void remove(const QString& group, const QString& key);
    bool isEmpty() const { return m_groups.empty(); }

    // The group is written anew: until endRewrite its old keys read as missing, and those not set again by then are
    // removed. The same as removing the group and setting its keys, but a group whose keys and values come back
    // unchanged keeps its text from the last text(). A rewrite still open ends at the next beginRewrite or text().
    void beginRewrite(const QString& group);
    void endRewrite() const;

private:
    struct Entry {
        QVariant value;
        quint32 round = 0; // the rewrite that last set it
    };
    // hashed for the look-ups of a read; sorted only when the text is written
    using Keys = QHash<QString, Entry>;
    struct Group {
        Keys keys;
        mutable QByteArray text; // the lines of its keys as text() last wrote them
        mutable bool changed = true;
    };
    Group* group(const QString& name) const;
    // an old key of a group being rewritten, not set again yet
    bool stale(const Group* g, const Entry& e) const { return g == m_rewriting && e.round != m_round; }
    void put(Group& g, const QString& key, const QVariant& value);
    // The key of the group (all of it when the key is empty) and the keys below it.
    void removeKeys(const QString& group, const QString& key);
    // "" is the group of keys outside any group, written as "[General]"
    mutable std::map<QString, Group> m_groups; // mutable only for the look-up cache and ending a rewrite
    // The group last looked up (null: there is none of that name), while no group is added or removed.
    mutable bool m_lastKnown = false;
    mutable Group* m_last = nullptr;
    mutable QString m_lastGroup;
    // The group of that name, added when missing.
    Group& made(const QString& name);
    mutable Group* m_rewriting = nullptr;
    mutable QString m_rewritingName;
    quint32 m_round = 0;
};
