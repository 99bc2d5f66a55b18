#pragma once

#include "app/props_alarm.h"
#include "app/props_camera.h"
#include "app/props_caps.h"
#include "app/props_display.h"
#include "app/props_network.h"
#include "app/props_record.h"
#include "app/props_system.h"

#include "app/initext.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>

// Settings section ids.
enum {
    IDX_PROP_DEVICES = 0,
    IDX_PROP_OSD = 1,
    IDX_PROP_DISPLAY = 2,
    IDX_PROP_DTFORM = 3,
    IDX_PROP_INFO = 4,
    IDX_PROP_SPOT = 5,
    IDX_PROP_COLOR = 6,
    IDX_PROP_RECORD = 7,
    IDX_PROP_GROUP = 8,
    IDX_PROP_SCHEDULE = 9,
    IDX_PROP_HOLIDAY = 10,
    IDX_PROP_EVENT = 11,
    IDX_PROP_CAM = 12,
    IDX_PROP_PRIVATE = 13,
    IDX_PROP_AUDIO = 14,
    IDX_PROP_MOTION = 15,
    IDX_PROP_ALARM = 16,
    IDX_PROP_PRESET = 17,
    IDX_PROP_PTZ = 18,
    IDX_PROP_POS = 19,
    IDX_PROP_CONTROL = 20,
    IDX_PROP_NETADDR = 21,
    IDX_PROP_NETPORT = 22,
    IDX_PROP_EMAIL = 23,
    IDX_PROP_NETCTRL = 24,
    IDX_PROP_DDNS = 25,
    IDX_PROP_DT = 26,
    IDX_PROP_USER = 27,
    IDX_PROP_STORAGE = 28,
    IDX_PROP_SMART = 29,
    IDX_PROP_SEARCHOPT = 30,
    IDX_PROP_PTZDRV = 31,
    IDX_PROP_TIMEZONE = 32,
    IDX_PROP_AVCCAPS = 33,
    IDX_PROP_COUNT = 34
};

// The device record (section DEVICES): what the hardware is.
struct DeviceRecord {
    char model[32];
    char board[32];
    char tzone[64];
    char oem[32];
    int32_t ntsc;
    int32_t version;
    int32_t boardWord1; // the three board words are carried, never stored in the file
    int32_t boardWord2;
    int32_t videos;
    int32_t audios;
    int32_t sensors;
    int32_t alarmouts;
    int32_t boardWord3;
    int32_t txtin;
    int32_t uarts;
    int32_t storage;
    int32_t users;
    int32_t frames;
    int32_t netframes;
    int32_t videoout;
};
static_assert(sizeof(DeviceRecord) == 224);

// Every setting of the recorder, in its declared section order.
struct SettingsRecord {
    DeviceRecord devices;
    DtformProp dtform;
    InfoProp info;
    OsdProp osd;
    DisplayProp display;
    SpotProp spot;
    ColorProp color;
    RecordProp record;
    GroupProp group;
    ScheduleProp schedule;
    HolidayProp holiday;
    EventProp event;
    CameraProp camera;
    PrivacyProp privacy;
    AudioProp audio;
    MotionProp motion;
    AlarmProp alarm;
    PresetProp preset;
    PtzProp ptz;
    ControlProp control;
    NetAddrProp netaddr;
    NetPortProp netport;
    DdnsProp ddns;
    EmailProp email;
    NetCtrlProp netctrl;
    DateTimeProp datetime;
    UserProp user;
    StorageProp storage;
    SmartProp smart;
    SearchOptProp searchopt;
    PtzDrvProp ptzdrv;
    TimeZoneProp timezone;
    AvcCapsProp avccaps;
    PosProp pos;
};

// The record type of each settings section, the one mapping from a section id to its type: SectionType<IDX_PROP_OSD>
// is OsdProp. The section table of TProperty checks each of its rows against it.
template <int Idx> struct SectionOf;
template <int Idx> using SectionType = typename SectionOf<Idx>::type;
#define DVR_SECTION_OF(idx, member)                                                                                    \
    template <> struct SectionOf<idx> {                                                                                \
        using type = decltype(SettingsRecord::member);                                                                 \
    }
DVR_SECTION_OF(IDX_PROP_DEVICES, devices);
DVR_SECTION_OF(IDX_PROP_OSD, osd);
DVR_SECTION_OF(IDX_PROP_DISPLAY, display);
DVR_SECTION_OF(IDX_PROP_DTFORM, dtform);
DVR_SECTION_OF(IDX_PROP_INFO, info);
DVR_SECTION_OF(IDX_PROP_SPOT, spot);
DVR_SECTION_OF(IDX_PROP_COLOR, color);
DVR_SECTION_OF(IDX_PROP_RECORD, record);
DVR_SECTION_OF(IDX_PROP_GROUP, group);
DVR_SECTION_OF(IDX_PROP_SCHEDULE, schedule);
DVR_SECTION_OF(IDX_PROP_HOLIDAY, holiday);
DVR_SECTION_OF(IDX_PROP_EVENT, event);
DVR_SECTION_OF(IDX_PROP_CAM, camera);
DVR_SECTION_OF(IDX_PROP_PRIVATE, privacy);
DVR_SECTION_OF(IDX_PROP_AUDIO, audio);
DVR_SECTION_OF(IDX_PROP_MOTION, motion);
DVR_SECTION_OF(IDX_PROP_ALARM, alarm);
DVR_SECTION_OF(IDX_PROP_PRESET, preset);
DVR_SECTION_OF(IDX_PROP_PTZ, ptz);
DVR_SECTION_OF(IDX_PROP_POS, pos);
DVR_SECTION_OF(IDX_PROP_CONTROL, control);
DVR_SECTION_OF(IDX_PROP_NETADDR, netaddr);
DVR_SECTION_OF(IDX_PROP_NETPORT, netport);
DVR_SECTION_OF(IDX_PROP_EMAIL, email);
DVR_SECTION_OF(IDX_PROP_NETCTRL, netctrl);
DVR_SECTION_OF(IDX_PROP_DDNS, ddns);
DVR_SECTION_OF(IDX_PROP_DT, datetime);
DVR_SECTION_OF(IDX_PROP_USER, user);
DVR_SECTION_OF(IDX_PROP_STORAGE, storage);
DVR_SECTION_OF(IDX_PROP_SMART, smart);
DVR_SECTION_OF(IDX_PROP_SEARCHOPT, searchopt);
DVR_SECTION_OF(IDX_PROP_PTZDRV, ptzdrv);
DVR_SECTION_OF(IDX_PROP_TIMEZONE, timezone);
DVR_SECTION_OF(IDX_PROP_AVCCAPS, avccaps);
#undef DVR_SECTION_OF

// One settings record bound to an INI file, whose text it keeps in memory (IniText): the file is read once, at
// construction, and written whole by sync. Not locked: see TConfig for who touches it from which thread.
class TProperty : public QObject
{
    Q_OBJECT
public:
    // An empty file name gives a store in memory only, which never touches the file system. With a device record,
    // DEVICES becomes it.
    TProperty(const QString& fileName, const DeviceRecord* device);
    // The same, with the file's text given instead of read from the file.
    TProperty(const QString& fileName, const QByteArray& text, const DeviceRecord* device);

    void setdefault(int idx);
    // Writes section idx (negative: most of them) and syncs; false when the file could not be written.
    bool write(int idx);
    void read(int idx);

    // Writes the whole text to the file: a new owner-only file renamed over the old one, not flushed to the disk
    // (a missing folder is made). True without a file. A text unchanged since the last sync, with the file as that
    // sync left it, is not written again.
    bool sync();
    // The text of the last sync.
    const QByteArray& fileText() const { return m_fileText; }
    const QString& fileName() const { return m_fileName; }

    // The part of QSettings the section routines use, on the text in memory.
    void beginGroup(const QString& group) { m_group = group; }
    void endGroup()
    {
        m_group.clear();
        m_ini.endRewrite();
    }
    // Outside a section's write routine, a change makes the next writes of every section run again.
    void setValue(const QString& key, const QVariant& value)
    {
        if (!m_inSection) forgetWritten();
        m_ini.set(m_group, key, value);
    }
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const
    {
        const QVariant* v = m_ini.find(m_group, key);
        return v ? *v : fallback;
    }
    void remove(const QString& key)
    {
        if (!m_inSection) forgetWritten();
        m_ini.remove(m_group, key);
    }

    // Key names "<prefix><nn>" (two digits from 00) and "<prefix><nn><infix><mm>", built without a formatter.
    static QString keyName(const char* prefix, int n);
    static QString keyName(const char* prefix, int n, const char* infix, int m);
    // "prefix<n>suffix", n in decimal without padding ("driver3", "s[2].channel").
    static QString indexedKey(const char* prefix, int n, const char* suffix = "");
    // The numbers as "%02d" each, one space between ("01 00 12").
    static QString numbersText(const int* values, int count);
    // The values in decimal one after another, no space ("0144..."): one character each while they stay below 10.
    static QString digitsText(const uint8_t* values, int count);
    // Up to `count` decimal numbers of at most `width` characters each (a sign included), apart by any spaces, as
    // sscanf("%<width>d %<width>d ...") reads them: it stops at the first that is no number, and the values not
    // reached keep what they held. The count read.
    static int scanNumbers(const char* text, int* values, int count, int width);

    // Address and size of section idx inside the record; null and 0 outside 0..33.
    void* section(int idx);
    static int sectionSize(int idx);
    static const char* groupName(int idx);

    SettingsRecord m_data{};

    // Section routines: defaults fill the section in memory, write stores its group, read loads it.
    void devicesWrite();
    void devicesRead();
    void osdDefaults();
    void osdWrite();
    void osdRead();
    void displayDefaults();
    void displayWrite();
    void displayRead();
    void dtformDefaults();
    void dtformWrite();
    void dtformRead();
    void infoDefaults();
    void infoWrite();
    void infoRead();
    void spotDefaults();
    void spotWrite();
    void spotRead();
    void colorDefaults();
    void colorWrite();
    void colorRead();
    void recordDefaults();
    void recordWrite();
    void recordRead();
    void groupDefaults();
    void groupWrite();
    void groupRead();
    // The reading checks of the recording budget; they count as the pages do (disabled cameras add nothing), so they
    // run once CAMERA is read. RECORD over the budget takes its defaults; a GROUP table over it takes its own.
    void recordCheck();
    void groupCheck();
    void groupTableDefaults(int g);
    void scheduleDefaults();
    void scheduleWrite();
    void scheduleRead();
    void holidayDefaults();
    void holidayWrite();
    void holidayRead();
    void eventDefaults();
    void eventWrite();
    void eventRead();
    void cameraDefaults();
    void cameraWrite();
    void cameraRead();
    void privacyDefaults();
    void privacyWrite();
    void privacyRead();
    void audioDefaults();
    void audioWrite();
    void audioRead();
    void motionDefaults();
    void motionWrite();
    void motionRead();
    void alarmDefaults();
    void alarmWrite();
    void alarmRead();
    void presetDefaults();
    void presetWrite();
    void presetRead();
    void ptzDefaults();
    void ptzWrite();
    void ptzRead();
    void posDefaults();
    void posWrite();
    void posRead();
    void controlDefaults();
    void controlWrite();
    void controlRead();
    void netaddrDefaults();
    void netaddrWrite();
    void netaddrRead();
    void netportDefaults();
    void netportWrite();
    void netportRead();
    void emailDefaults();
    void emailWrite();
    void emailRead();
    void netctrlDefaults();
    void netctrlWrite();
    void netctrlRead();
    void ddnsDefaults();
    void ddnsWrite();
    void ddnsRead();
    void datetimeDefaults();
    void datetimeWrite();
    void datetimeRead();
    void userDefaults();
    void userWrite();
    void userRead();
    void storageDefaults();
    void storageWrite();
    void storageRead();
    void smartDefaults();
    void smartWrite();
    void smartRead();
    void searchoptDefaults();
    void searchoptWrite();
    void searchoptRead();
    void ptzdrvWrite();
    void ptzdrvRead();
    void timezoneWrite();
    void timezoneRead();
    void avccapsWrite();
    void avccapsRead();

    // Helpers for the routines. Byte texts go into the file one character a byte, so UTF-8 comes back unchanged.
    void beginSection(const QString& group); // begins the group and removes all its keys
    // A field without a NUL is taken whole, never read past its end.
    void setText(const QString& key, const char* field, int size);
    template <int N> void setText(const QString& key, const char (&field)[N]) { setText(key, field, N); }
    // Reads a text into a field of size bytes (cut to size - 1 bytes at a whole UTF-8 character, NUL-filled);
    // a missing key gives fallback, or keeps the field when fallback is null.
    void getText(const QString& key, char* field, int size, const char* fallback = nullptr);
    int getInt(const QString& key, int fallback);
    // The same, bounded: a value outside lo..hi gives fallback. Every key without a mend of its own is read through
    // this one check, so a file, an import and a remote-setup image (passed through write and read) meet one range.
    int getInt(const QString& key, int fallback, int lo, int hi)
    {
        return inRange(getInt(key, fallback), lo, hi, fallback);
    }
    // As above, but a present value outside lo..hi gives `outside`.
    int getInt(const QString& key, int fallback, int lo, int hi, int outside)
    {
        return m_ini.find(m_group, key) ? inRange(getInt(key, fallback), lo, hi, outside) : fallback;
    }
    static int inRange(int v, int lo, int hi, int fallback) { return v < lo || v > hi ? fallback : v; }
    bool getBool(const QString& key, bool fallback);
    // Flag lists over inputs: one character a flag, "1" where it is set. Reading takes the first 20 characters; a
    // missing key or a short text clears the flags.
    void setFlags(const QString& key, const uint8_t* flags, int n);
    void getFlags(const QString& key, uint8_t* flags, int n);
    // A count from the file or the device record, bounded by the table it indexes.
    static int bounded(int n, int size) { return n < 0 ? 0 : n > size ? size : n; }

private:
    void init(const DeviceRecord* device);
    // Runs the section's write routine unless the section was written from the same bytes before.
    void writeSection(int id);
    void forgetWritten();

    IniText m_ini;
    // Per section, its bytes and the device record's when its routine last wrote them (writeSection).
    QByteArray m_written[IDX_PROP_COUNT];
    bool m_inSection = false; // a section's write routine runs
    QString m_group;
    QString m_fileName;
    QByteArray m_fileText;
    // the file as the last sync left it: a sync of the same text leaves that file alone
    struct Stamp {
        quint64 inode = 0;
        qint64 size = -1;
        qint64 mtimeNs = -1;
        bool operator==(const Stamp& o) const { return inode == o.inode && size == o.size && mtimeNs == o.mtimeNs; }
    };
    Stamp m_stamp;
    static Stamp stampOf(const QString& file);
};
