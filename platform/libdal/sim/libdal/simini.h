// The layer's settings file "/dvr/dalsim.ini" (internal), read with the settings' own INI reader: numbers and
// texts only (a "@Variant(...)" value reads as missing), a regular file of at most 1 MiB, never through a link.
#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>

class IniText;

namespace dal
{

class SimIni
{
public:
    // Reads settingsFile() as it is now.
    SimIni();
    ~SimIni();

    // The value of key in group ("" for the keys outside any group; key may be "group/key"), or fallback.
    QVariant value(const QString& group, const QString& key, const QVariant& fallback = QVariant()) const;
    // An integer in lo..hi; a missing key, one that is not a number or one outside the range gives fallback.
    int number(const QString& group, const QString& key, int fallback, int lo, int hi) const;
    // Whether group holds any of keys.
    bool hasAny(const QString& group, std::initializer_list<const char*> keys) const;

private:
    std::unique_ptr<IniText> m_ini;
};

} // namespace dal
