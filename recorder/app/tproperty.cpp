/*
 * Moves settings between one record in memory and an INI text, section by section, and replaces
 * the settings file with that text. A table indexed by section id holds each section's place in
 * the record and its routines; setdefault, write and read walk fixed id orders and run the
 * routines from it. Construction parses the text, puts in a device record if one is given, then
 * loads the sections. writeSection remembers the bytes behind each section's last write and skips
 * a section whose bytes are unchanged. setdefault and setValue reach no further than memory, so a
 * sync, which write ends with, must follow them.
 */
#include "app/tproperty.h"

#include "app/textconv.h"
#include "app/wholefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

using Routine = void (TProperty::*)();

// The size of a row's member, which must be of the type that SectionOf names for the row's id.
template <int Idx, typename Member> constexpr int checkedSize()
{
    // A table row that pairs an id with a member of another type stops the build here, before a
    // wrong offset and size could reach section().
    static_assert(std::is_same_v<SectionType<Idx>, Member>, "the section table and SectionOf disagree");
    return int(sizeof(Member));
}

// One row per section: where its bytes lie in SettingsRecord and which routines move them to and
// from the text.
struct SectionInfo {
    // Read by groupName alone. devicesWrite and devicesRead name their group with literals of
    // their own, so renaming that group means changing both places.
    const char* group;
    const char* trace; // the name in the read trace
    // Needed because SettingsRecord does not follow id order: DTFORM has id 3 but comes second in
    // the record, and POS has id 19 but comes last.
    size_t offset;
    int size;
    Routine defaults; // null: the section has no defaults
    // Without a write routine setdefault skips the section too, so its defaults do not run either.
    Routine write;
    Routine read;
};

// The id serves as trace name and as key of the type check, but nothing ties it to the row's place
// in the array. Rows must therefore stand in the order of the ids.
#define SECTION(id, member, group, defaults, write, read)                                                              \
    {                                                                                                                  \
        group, #id, offsetof(SettingsRecord, member), checkedSize<id, decltype(SettingsRecord::member)>(), defaults,   \
            write, read                                                                                                \
    }

// Indexed by section id. A null write or read routine is a section whose routines are not part of the program.
const SectionInfo kSections[IDX_PROP_COUNT] = {
    SECTION(IDX_PROP_DEVICES, devices, "DEVICES", nullptr, &TProperty::devicesWrite, &TProperty::devicesRead),
    SECTION(IDX_PROP_OSD, osd, "OSD", &TProperty::osdDefaults, &TProperty::osdWrite, &TProperty::osdRead),
    SECTION(IDX_PROP_DISPLAY, display, "DISPLAY", &TProperty::displayDefaults, &TProperty::displayWrite,
            &TProperty::displayRead),
    SECTION(IDX_PROP_DTFORM, dtform, "DTFORM", &TProperty::dtformDefaults, &TProperty::dtformWrite,
            &TProperty::dtformRead),
    SECTION(IDX_PROP_INFO, info, "INFOBAR", &TProperty::infoDefaults, &TProperty::infoWrite, &TProperty::infoRead),
    SECTION(IDX_PROP_SPOT, spot, "SPOT", &TProperty::spotDefaults, &TProperty::spotWrite, &TProperty::spotRead),
    SECTION(IDX_PROP_COLOR, color, "COLOR", &TProperty::colorDefaults, &TProperty::colorWrite, &TProperty::colorRead),
    SECTION(IDX_PROP_RECORD, record, "RECORD", &TProperty::recordDefaults, &TProperty::recordWrite,
            &TProperty::recordRead),
    SECTION(IDX_PROP_GROUP, group, "GROUP", &TProperty::groupDefaults, &TProperty::groupWrite, &TProperty::groupRead),
    SECTION(IDX_PROP_SCHEDULE, schedule, "SCHEDULE", &TProperty::scheduleDefaults, &TProperty::scheduleWrite,
            &TProperty::scheduleRead),
    SECTION(IDX_PROP_HOLIDAY, holiday, "HOLIDAY", &TProperty::holidayDefaults, &TProperty::holidayWrite,
            &TProperty::holidayRead),
    SECTION(IDX_PROP_EVENT, event, "EVENT", &TProperty::eventDefaults, &TProperty::eventWrite, &TProperty::eventRead),
    SECTION(IDX_PROP_CAM, camera, "CAMERA", &TProperty::cameraDefaults, &TProperty::cameraWrite,
            &TProperty::cameraRead),
    SECTION(IDX_PROP_PRIVATE, privacy, "PRIVATE", &TProperty::privacyDefaults, &TProperty::privacyWrite,
            &TProperty::privacyRead),
    SECTION(IDX_PROP_AUDIO, audio, "AUDIO", &TProperty::audioDefaults, &TProperty::audioWrite, &TProperty::audioRead),
    SECTION(IDX_PROP_MOTION, motion, "MOTION", &TProperty::motionDefaults, &TProperty::motionWrite,
            &TProperty::motionRead),
    SECTION(IDX_PROP_ALARM, alarm, "ALARM", &TProperty::alarmDefaults, &TProperty::alarmWrite, &TProperty::alarmRead),
    SECTION(IDX_PROP_PRESET, preset, "PRESET", &TProperty::presetDefaults, &TProperty::presetWrite,
            &TProperty::presetRead),
    SECTION(IDX_PROP_PTZ, ptz, "PTZ", &TProperty::ptzDefaults, &TProperty::ptzWrite, &TProperty::ptzRead),
    SECTION(IDX_PROP_POS, pos, "POS", &TProperty::posDefaults, &TProperty::posWrite, &TProperty::posRead),
    SECTION(IDX_PROP_CONTROL, control, "CONTROL", &TProperty::controlDefaults, &TProperty::controlWrite,
            &TProperty::controlRead),
    SECTION(IDX_PROP_NETADDR, netaddr, "NETADDR", &TProperty::netaddrDefaults, &TProperty::netaddrWrite,
            &TProperty::netaddrRead),
    SECTION(IDX_PROP_NETPORT, netport, "NETPORT", &TProperty::netportDefaults, &TProperty::netportWrite,
            &TProperty::netportRead),
    SECTION(IDX_PROP_EMAIL, email, "NETEMAIL", &TProperty::emailDefaults, &TProperty::emailWrite,
            &TProperty::emailRead),
    SECTION(IDX_PROP_NETCTRL, netctrl, "NETCONTROL", &TProperty::netctrlDefaults, &TProperty::netctrlWrite,
            &TProperty::netctrlRead),
    SECTION(IDX_PROP_DDNS, ddns, "NETDDNS", &TProperty::ddnsDefaults, &TProperty::ddnsWrite, &TProperty::ddnsRead),
    SECTION(IDX_PROP_DT, datetime, "DATETIME", &TProperty::datetimeDefaults, &TProperty::datetimeWrite,
            &TProperty::datetimeRead),
    SECTION(IDX_PROP_USER, user, "USER", &TProperty::userDefaults, &TProperty::userWrite, &TProperty::userRead),
    SECTION(IDX_PROP_STORAGE, storage, "STORAGE", &TProperty::storageDefaults, &TProperty::storageWrite,
            &TProperty::storageRead),
    SECTION(IDX_PROP_SMART, smart, "SMART", &TProperty::smartDefaults, &TProperty::smartWrite, &TProperty::smartRead),
    SECTION(IDX_PROP_SEARCHOPT, searchopt, "SEARCHOPT", &TProperty::searchoptDefaults, &TProperty::searchoptWrite,
            &TProperty::searchoptRead),
    SECTION(IDX_PROP_PTZDRV, ptzdrv, "PTZDRV", nullptr, &TProperty::ptzdrvWrite, &TProperty::ptzdrvRead),
    SECTION(IDX_PROP_TIMEZONE, timezone, "TIMEZONE", nullptr, &TProperty::timezoneWrite, &TProperty::timezoneRead),
    SECTION(IDX_PROP_AVCCAPS, avccaps, "AvcCaps", nullptr, &TProperty::avccapsWrite, &TProperty::avccapsRead),
};

#undef SECTION

// Sections that setdefault can reset. DEVICES (0) and ids 31 to 33 are absent, and their rows have
// no defaults routine.
const int kDefaultOrder[] = {3,  4,  1,  2,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                             16, 17, 18, 20, 19, 21, 22, 25, 23, 24, 26, 27, 28, 29, 30};
// Shorter than kDefaultOrder: PRESET (17) and SEARCHOPT (30) are left out as well, so write(-1)
// does not store them. They reach the text through write with their own id or through setdefault.
const int kWriteAllOrder[] = {3,  1,  4,  2,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                              15, 16, 18, 20, 21, 19, 22, 25, 23, 24, 26, 27, 28, 29};
// DEVICES comes first, so its counts are loaded before the other sections listed here are read.
// Ids 31 to 33 are absent because read runs them ahead of this list.
const int kReadOrder[] = {0,  3,  4,  1,  2,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                          16, 17, 18, 20, 21, 22, 25, 23, 24, 26, 27, 28, 29, 30, 19};

// A null routine does nothing, so callers can pass a table entry without testing it.
void run(TProperty* p, Routine r)
{
    if (r) (p->*r)();
}

// Writes data to a new owner-only file beside file and renames it over file, so a reader sees the old text or the
// new one. A link in file's place is replaced, never followed.
bool replaceFile(const QString& file, const QByteArray& data)
{
    const QByteArray path = QFile::encodeName(file);
    // The temporary file lies in the same folder because rename can only replace a file within one
    // file system.
    QByteArray tmpl = path + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data()); // 0600 from the start: the text holds passwords
    if (fd < 0) return false;
    const bool written = writeAll(fd, data);
    // close stands first so that the descriptor is released even when writing failed, and an error
    // that only close reports still prevents the rename.
    const bool ok = ::close(fd) == 0 && written && std::rename(tmpl.constData(), path.constData()) == 0;
    if (!ok) {
        // unlink may change errno, and sync tests it for ENOENT to decide whether to make the
        // folder and try again.
        const int err = errno;
        ::unlink(tmpl.constData());
        errno = err;
    }
    return ok;
}

// Qt formats a message before it filters it: the trace is formatted only when someone reads it.
bool tracing()
{
    return QLoggingCategory::defaultCategory()->isDebugEnabled();
}

// Builds the text of both keyName forms; a null infix leaves out the second number. For example
// "cam", 3, "pos", 12 gives "cam03pos12".
QString numbered(const char* prefix, int n, const char* infix, int m)
{
    char buf[64];
    int len = 0;
    const auto put = [&](const char* s) {
        while (*s && len < int(sizeof buf) - 12) buf[len++] = *s++;
    };
    // Pads to two digits but does not cut: 7 gives "07", 123 gives "123" and -5 gives "-5".
    const auto num = [&](int v) {
        if (v >= 0 && v < 100) {
            buf[len++] = char('0' + v / 10);
            buf[len++] = char('0' + v % 10);
        } else {
            len += std::snprintf(buf + len, 12, "%02d", v);
        }
    };
    put(prefix);
    num(n);
    if (infix) {
        put(infix);
        num(m);
    }
    return QString::fromLatin1(buf, len);
}

} // namespace

TProperty::TProperty(const QString& fileName, const DeviceRecord* device) : m_fileName(fileName)
{
    m_ini.parse(readWhole(fileName));
    init(device);
}

// The given text is not compared with the file. No stamp exists yet, so the first sync writes the
// file even if it already holds the same text.
TProperty::TProperty(const QString& fileName, const QByteArray& text, const DeviceRecord* device) : m_fileName(fileName)
{
    m_ini.parse(text);
    init(device);
}

// A given device record goes into the text before read(-1), because that read loads DEVICES back
// from the text and would otherwise replace the record with the file's old values. A failed sync
// does not stop construction; the settings then live in memory.
void TProperty::init(const DeviceRecord* device)
{
    if (device) {
        m_data.devices = *device;
        writeSection(IDX_PROP_DEVICES);
        sync();
    }
    read(-1);
}

// A file that cannot be examined gives the default stamp with size -1, which sync does not accept
// as a match. The inode reveals a file that was renamed into place even if size and time agree.
TProperty::Stamp TProperty::stampOf(const QString& file)
{
    Stamp s;
    struct stat st {
    };
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return s;
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

bool TProperty::sync()
{
    // A store without a file returns before m_fileText is set, so fileText() stays empty for it.
    if (m_fileName.isEmpty()) return true;
    QByteArray text = m_ini.text();
    if (m_stamp.size >= 0 && text == m_fileText && stampOf(m_fileName) == m_stamp) return true;
    m_fileText = std::move(text);
    // The stamp is cleared before the attempt. If the write fails, the next sync tries again,
    // although m_fileText already equals the new text.
    m_stamp = Stamp();
    bool ok = replaceFile(m_fileName, m_fileText);
    // the folder may be missing ("/tmp" on a fresh system)
    if (!ok && errno == ENOENT && QDir().mkpath(QFileInfo(m_fileName).path())) ok = replaceFile(m_fileName, m_fileText);
    if (ok) m_stamp = stampOf(m_fileName);
    return ok;
}

// The prefix is cut at 40 characters, which leaves room for the number, and the suffix is cut
// where the 96 bytes end. For example "s[", 2, "].channel" gives "s[2].channel".
QString TProperty::indexedKey(const char* prefix, int n, const char* suffix)
{
    char buf[96];
    int len = 0;
    while (*prefix && len < 40) buf[len++] = *prefix++;
    len = int(std::to_chars(buf + len, buf + len + 12, n).ptr - buf);
    while (*suffix && len < int(sizeof buf)) buf[len++] = *suffix++;
    return QString::fromLatin1(buf, len);
}

QString TProperty::numbersText(const int* values, int count)
{
    // Room for 16 numbers of up to 11 characters with their spaces; values after the sixteenth are
    // dropped.
    char buf[16 * 13];
    int len = 0;
    for (int i = 0; i < count && i < 16; ++i) {
        if (i) buf[len++] = ' ';
        if (values[i] >= 0 && values[i] < 10) {
            buf[len++] = '0';
            buf[len++] = char('0' + values[i]);
        } else {
            len = int(std::to_chars(buf + len, buf + len + 12, values[i]).ptr - buf);
        }
    }
    return QString::fromLatin1(buf, len);
}

QString TProperty::digitsText(const uint8_t* values, int count)
{
    QByteArray buf;
    buf.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A value of 10 or more takes two or three characters and shifts what follows: 0, 1, 12
        // gives "0112", which no longer shows where each value begins.
        if (values[i] < 10) {
            buf += char('0' + values[i]);
        } else {
            char num[4];
            buf.append(num, int(std::to_chars(num, num + sizeof num, values[i]).ptr - num));
        }
    }
    return QString::fromLatin1(buf);
}

// The width lets numbers stand without spaces: "0112" with width 2 gives 1 and 12. A sign uses up
// one character, so "-12" with width 2 gives -1 and then 2. The text must end with a NUL; an empty
// one returns 0.
int TProperty::scanNumbers(const char* text, int* values, int count, int width)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* s = text;
    for (int i = 0; i < count; ++i) {
        while (space(*s)) ++s;
        int left = width;
        bool negative = false;
        if ((*s == '-' || *s == '+') && left > 0) {
            negative = *s == '-';
            ++s;
            --left;
        }
        if (left <= 0 || *s < '0' || *s > '9') return i;
        long v = 0;
        for (; left > 0 && *s >= '0' && *s <= '9'; --left) v = v * 10 + (*s++ - '0');
        values[i] = int(negative ? -v : v);
    }
    return count;
}

QString TProperty::keyName(const char* prefix, int n)
{
    return numbered(prefix, n, nullptr, 0);
}

QString TProperty::keyName(const char* prefix, int n, const char* infix, int m)
{
    return numbered(prefix, n, infix, m);
}

// The caller may change the bytes through this pointer without telling anyone: writeSection
// compares contents, so the next write of that section picks the change up.
void* TProperty::section(int idx)
{
    if (idx < 0 || idx >= IDX_PROP_COUNT) return nullptr;
    return reinterpret_cast<char*>(&m_data) + kSections[idx].offset;
}

int TProperty::sectionSize(int idx)
{
    return idx < 0 || idx >= IDX_PROP_COUNT ? 0 : kSections[idx].size;
}

const char* TProperty::groupName(int idx)
{
    return idx < 0 || idx >= IDX_PROP_COUNT ? nullptr : kSections[idx].group;
}

// A negative idx writes DEVICES and resets each section in kDefaultOrder. Zero writes DEVICES from
// the record as it stands, and an id outside the list changes nothing.
void TProperty::setdefault(int idx)
{
    if (idx <= 0) writeSection(IDX_PROP_DEVICES);
    for (int id : kDefaultOrder) {
        if (idx >= 0 && idx != id) continue;
        const SectionInfo& s = kSections[id];
        if (!s.write) continue;
        // the reset keeps the device's MAC address text in the record, while the group holds the reset value
        char mac[sizeof m_data.ddns.mac];
        std::memcpy(mac, m_data.ddns.mac, sizeof mac);
        run(this, s.defaults);
        // Must run before the MAC text is put back. The remembered bytes then hold the reset
        // value, so the next write of DDNS finds a difference and runs its routine again if the
        // device's text is another one.
        writeSection(id);
        if (id == IDX_PROP_DDNS) std::memcpy(m_data.ddns.mac, mac, sizeof mac);
    }
}

// An idx past the last section writes no section but still syncs, so earlier changes to the text
// reach the file.
bool TProperty::write(int idx)
{
    if (idx < 0) {
        for (int id : kWriteAllOrder) writeSection(id);
    } else if (idx < IDX_PROP_COUNT) {
        writeSection(idx);
    }
    return sync();
}

// A routine writes the same keys from the same bytes (its section's and the device record's), and only it changes
// its group: a section written before and unchanged since is not written again.
void TProperty::writeSection(int id)
{
    const SectionInfo& s = kSections[id];
    if (!s.write) return;
    QByteArray bytes(static_cast<const char*>(section(id)), s.size);
    // With the device record in the comparison, a changed count such as videos makes the other
    // sections' routines run again too. DEVICES already is that record.
    if (id != IDX_PROP_DEVICES) bytes.append(reinterpret_cast<const char*>(&m_data.devices), sizeof m_data.devices);
    if (bytes == m_written[id]) return;
    // Keeps setValue and remove from calling forgetWritten while the routine runs; otherwise
    // writing one section would erase what is remembered of the others, and they would be written
    // again needlessly.
    m_inSection = true;
    run(this, s.write);
    m_inSection = false;
    m_written[id] = std::move(bytes);
}

void TProperty::forgetWritten()
{
    // An empty array never equals a section's bytes, since a section is at least one byte long, so
    // the next writeSection runs the routine.
    for (QByteArray& bytes : m_written) bytes.clear();
}

// Loads from the text in memory, not from the file, so a change another program made to the file
// is not seen.
void TProperty::read(int idx)
{
    for (int id : {IDX_PROP_PTZDRV, IDX_PROP_TIMEZONE, IDX_PROP_AVCCAPS})
        if (idx < 0 || idx == id) run(this, kSections[id].read);
    const bool trace = tracing();
    for (int id : kReadOrder) {
        if (trace) qDebug("==== proper %s ======\n", kSections[id].trace);
        if (idx < 0 || idx == id) run(this, kSections[id].read);
    }
    // When RECORD or GROUP is read alone, its check works with the camera settings already in the
    // record.
    if (idx < 0 || idx == IDX_PROP_RECORD) recordCheck();
    if (idx < 0 || idx == IDX_PROP_GROUP) groupCheck();
}

// Must be paired with endGroup, which ends the rewrite and clears the group name. A key the
// routine does not set again is gone from the group.
void TProperty::beginSection(const QString& group)
{
    beginGroup(group);
    m_ini.beginRewrite(group);
}

void TProperty::setText(const QString& key, const char* field, int size)
{
    // Latin-1 maps each byte to the character of the same value: a UTF-8 "é", bytes C3 A9, becomes
    // two characters, and toLatin1 in getText turns them back into the same two bytes.
    setValue(key, QString::fromLatin1(field, int(strnlen(field, size_t(size)))));
}

void TProperty::getText(const QString& key, char* field, int size, const char* fallback)
{
    // The field's present text is copied here because the field is cleared further down; with a
    // null fallback it is the value a missing key gives back.
    const QString def =
        fallback ? QString::fromLatin1(fallback) : QString::fromLatin1(field, int(strnlen(field, size)));
    const QByteArray bytes = value(key, def).toString().toLatin1();
    std::memset(field, 0, size);
    // At most size - 1 bytes are copied, so the last byte stays NUL from the clearing: a 32-byte
    // field holds up to 31 bytes of text.
    std::memcpy(field, bytes.constData(), utf8PrefixLength(bytes.constData(), bytes.size(), size - 1));
}

// The ranged forms see that 0 as a real value. With fallback 5, the text "abc" gives 0 for the
// range 0..9, but 5 for the range 1..9.
int TProperty::getInt(const QString& key, int fallback)
{
    return value(key, fallback).toInt(); // text that is not a number gives 0
}

// Qt turns a text into false only when it is empty, "0" or "false" in any case; another word, even
// "no", reads as true.
bool TProperty::getBool(const QString& key, bool fallback)
{
    return value(key, fallback).toBool();
}

// A nonzero byte counts as set, so 1, 0, 5 is stored as "101" and reads back as 1, 0, 1.
void TProperty::setFlags(const QString& key, const uint8_t* flags, int n)
{
    QString text(n, QLatin1Char('0'));
    for (int i = 0; i < n; ++i)
        if (flags[i]) text[i] = QLatin1Char('1');
    setValue(key, text);
}

// Positions past the text are cleared: "101" read into five flags gives 1, 0, 1, 0, 0. Because of
// the cut, flags from index 20 on always become 0.
void TProperty::getFlags(const QString& key, uint8_t* flags, int n)
{
    const QString text = value(key, QString()).toString().left(20);
    for (int i = 0; i < n; ++i) flags[i] = i < text.size() && text[i] == QLatin1Char('1') ? 1 : 0;
}

// init reads the group back right after this, so a key that devicesRead loads but this routine
// does not store would replace the device's value with a fallback.
void TProperty::devicesWrite()
{
    const DeviceRecord& d = m_data.devices;
    beginSection("DEVICES");
    setText("model", d.model);
    setText("board", d.board);
    setText("tzone", d.tzone);
    setText("oem", d.oem);
    const std::pair<const char*, int> ints[] = {
        {"ntsc", d.ntsc},        {"version", d.version},     {"videos", d.videos}, {"audios", d.audios},
        {"sensors", d.sensors},  {"alarmouts", d.alarmouts}, {"txtin", d.txtin},   {"uarts", d.uarts},
        {"storage", d.storage},  {"users", d.users},         {"frames", d.frames}, {"netframes", d.netframes},
        {"videoout", d.videoout}};
    for (const auto& [key, v] : ints) setValue(QLatin1String(key), v);
    endGroup();
}

void TProperty::devicesRead()
{
    DeviceRecord& d = m_data.devices;
    beginGroup(QStringLiteral("DEVICES"));
    getText("model", d.model, sizeof d.model, "None");
    getText("board", d.board, sizeof d.board, "None");
    getText("tzone", d.tzone, sizeof d.tzone, "None");
    getText("oem", d.oem, sizeof d.oem, "None");
    // The value comes back as 0 or 1 whatever number was stored: a 2 in the text becomes 1.
    d.ntsc = getBool("ntsc", true) ? 1 : 0;
    // here a count that does not convert takes its fallback, like a missing one
    const auto getCount = [this](const char* key, int fallback) {
        bool ok = false;
        const int v = value(key, fallback).toInt(&ok);
        // Only the conversion is tested, not the range: "abc" for videos gives 20, while -3 stays
        // -3. Code that indexes a table with a count has to limit it first, as bounded does.
        return ok ? v : fallback;
    };
    d.version = getCount("version", 1000);
    d.videos = getCount("videos", 20);
    d.audios = getCount("audios", 20);
    d.sensors = getCount("sensors", 1);
    d.alarmouts = getCount("alarmouts", 1);
    d.txtin = getCount("txtin", 20);
    d.uarts = getCount("uarts", 1);
    d.storage = getCount("storage", 1);
    d.users = getCount("users", 1);
    d.frames = getCount("frames", 120);
    d.netframes = getCount("netframes", 120);
    d.videoout = getCount("videoout", 3);
    endGroup();
}
