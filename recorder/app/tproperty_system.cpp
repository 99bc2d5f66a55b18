// System settings sections: DATETIME, USER, STORAGE and SMART.
#include "app/tproperty.h"

#include <algorithm>
#include <cstring>

namespace
{

const char kDefaultNtpServer[] = "pool.ntp.org";

// The alarm output row of the pop-up, from the device's output count bounded by the table.
int popupRow(const DeviceRecord& d)
{
    // Serves both as the default and as the upper limit of the alarm row: a bounded count of 4
    // gives row 2.
    return TProperty::bounded(d.alarmouts, kAlarmRows) - 2;
}

} // namespace

void TProperty::datetimeDefaults()
{
    DateTimeProp& t = m_data.datetime;
    t = {};
    // The server field needs room for 13 bytes, the 12 characters of the name and its terminator.
    std::strcpy(t.server, kDefaultNtpServer);
    // Copies a fixed number of bytes, one less than the field holds. The last byte keeps the zero
    // from the clearing above, so tz is terminated even if the device's text fills the field.
    std::memcpy(t.tz, m_data.devices.tzone, sizeof t.tz - 1);
}

void TProperty::datetimeWrite()
{
    const DateTimeProp& t = m_data.datetime;
    beginSection("DATETIME");
    setValue("dst", t.dst);
    setValue("check", t.check);
    setValue("diff", t.diff);
    setText("server", t.server);
    setText("tz", t.tz);
    endGroup();
}

void TProperty::datetimeRead()
{
    // Defaults go in first because the getters below are handed the current field as their
    // fallback.
    datetimeDefaults();
    DateTimeProp& t = m_data.datetime;
    beginGroup("DATETIME");
    t.dst = getBool("dst", t.dst) ? 1 : 0;
    t.check = getInt("check", t.check);
    // The unsigned cast folds two tests into one: -1 becomes 4294967295, which is above 5, and so
    // ends as 0 just like 6 does.
    if (uint32_t(t.check) > 5) t.check = 0;
    t.diff = getInt("diff", t.diff);
    getText("server", t.server, sizeof t.server);
    getText("tz", t.tz, sizeof t.tz);
    endGroup();
}

void TProperty::userDefaults()
{
    UserProp& u = m_data.user;
    u = {};
    u.autolock = 10;
    UserEntry& admin = u.users[0];
    std::strcpy(admin.name, "admin");
    // strncpy adds no terminator when the text fills the given length; the zeroed last byte
    // provides it.
    std::strncpy(admin.password, DVR_ADMIN_PASSWORD, sizeof admin.password - 1);
    admin.setup = admin.search = admin.backup = admin.ptz = admin.network = 1;
    std::fill(std::begin(admin.camlocal), std::end(admin.camlocal), 1);
    std::fill(std::begin(admin.camnet), std::end(admin.camnet), 1);
}

void TProperty::userWrite()
{
    const UserProp& u = m_data.user;
    const int cameras = bounded(m_data.devices.videos, 20);
    beginSection("USER");
    setValue("autolock", u.autolock);
    // Accounts are limited to 8 and camera flags to 20, and userRead uses the same limits, so both
    // sides cover the same keys.
    for (int i = 0; i < bounded(m_data.devices.users, 8); ++i) {
        const UserEntry& e = u.users[i];
        // Appends the account number to the name, which keeps the keys of the accounts apart
        // within one section.
        const auto key = [i](const char* name) { return keyName(name, i); };
        setValue(key("id"), QString::fromLatin1(e.name));
        setValue(key("pw"), QString::fromLatin1(e.password));
        setValue(key("setup"), e.setup);
        setValue(key("search"), e.search);
        setValue(key("backup"), e.backup);
        setValue(key("ptz"), e.ptz);
        setValue(key("network"), e.network);
        setFlags(key("camlocal"), e.camlocal, cameras);
        setFlags(key("camnet"), e.camnet, cameras);
    }
    endGroup();
}

void TProperty::userRead()
{
    userDefaults();
    UserProp& u = m_data.user;
    const int cameras = bounded(m_data.devices.videos, 20);
    beginGroup("USER");
    u.autolock = getInt("autolock", u.autolock, 0, 10);
    for (int i = 0; i < bounded(m_data.devices.users, 8); ++i) {
        UserEntry& e = u.users[i];
        const auto key = [i](const char* name) { return keyName(name, i); };
        getText(key("id"), e.name, sizeof e.name);
        getText(key("pw"), e.password, sizeof e.password);
        e.setup = getBool(key("setup"), e.setup);
        e.search = getBool(key("search"), e.search);
        e.backup = getBool(key("backup"), e.backup);
        e.ptz = getBool(key("ptz"), e.ptz);
        e.network = getBool(key("network"), e.network);
        getFlags(key("camlocal"), e.camlocal, cameras);
        getFlags(key("camnet"), e.camnet, cameras);
        // Has to follow getFlags, or stored flags would win over the full set. Only the camera
        // flags are forced; the other rights of account 0 come from the store like those of any
        // account.
        if (i == 0) { // the administrator always has every camera
            std::fill(e.camlocal, e.camlocal + cameras, 1);
            std::fill(e.camnet, e.camnet + cameras, 1);
        }
    }
    endGroup();
}

void TProperty::storageDefaults()
{
    // The values are matched by position, so reordering the members of StorageProp would silently
    // change the defaults.
    m_data.storage = {0, 1, 0};
}

void TProperty::storageWrite()
{
    const StorageProp& s = m_data.storage;
    beginSection("STORAGE");
    setValue("overwrite", s.overwrite);
    setValue("mirror", s.mirror);
    setValue("autodelete", s.autodelete);
    endGroup();
}

void TProperty::storageRead()
{
    storageDefaults();
    StorageProp& s = m_data.storage;
    beginGroup("STORAGE");
    s.overwrite = getBool("overwrite", s.overwrite) ? 1 : 0;
    s.mirror = getBool("mirror", s.mirror) ? 1 : 0;
    s.autodelete = getInt("autodelete", s.autodelete, 0, 12);
    endGroup();
}

void TProperty::smartDefaults()
{
    // Matched by position as well, with the pop-up row as the last member.
    m_data.smart = {0, 0, 0, 0, 9, popupRow(m_data.devices)};
}

void TProperty::smartWrite()
{
    const SmartProp& s = m_data.smart;
    beginSection("SMART");
    setValue("on", s.on);
    setValue("alarm", s.alarm);
    setValue("day", s.day);
    setValue("time", s.time);
    setValue("errorcnt", s.errorcnt);
    setValue("heat", s.heat);
    endGroup();
}

void TProperty::smartRead()
{
    smartDefaults();
    SmartProp& s = m_data.smart;
    const int popup = popupRow(m_data.devices);
    beginGroup("SMART");
    s.on = getBool("on", s.on) ? 1 : 0;
    s.alarm = getInt("alarm", s.alarm);
    // An alarm row out of range moves to the pop-up row, unlike the fields below, which fall to 0.
    if (s.alarm < 0 || s.alarm > popup) s.alarm = popup;
    // Pairs each key with the address of its field and its highest valid value. The addresses
    // point into m_data.smart, so the loop stores directly into the settings.
    const std::tuple<const char*, int32_t*, uint32_t> limited[] = {
        {"day", &s.day, 6}, {"time", &s.time, 5}, {"errorcnt", &s.errorcnt, 6}, {"heat", &s.heat, 12}};
    for (auto [key, field, max] : limited) {
        *field = getInt(key, *field);
        // A heat of 12 is kept and 13 becomes 0; a negative number turns into a huge unsigned one
        // and becomes 0 as well.
        if (uint32_t(*field) > max) *field = 0;
    }
    endGroup();
}
