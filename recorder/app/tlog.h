#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <mutex>

#include <cstdint>

// Event codes of the log records.
enum LogCode : unsigned {
    LOG_SYSTEM_START = 0x1000,
    LOG_SYSTEM_SHUTDOWN = 0x1001,
    LOG_SYSTEM_UPGRADE = 0x1002,
    LOG_ABNORMAL_RESET = 0x1010,
    LOG_PANIC_START = 0x1020,
    LOG_PANIC_STOP = 0x1021,
    LOG_LOGIN = 0x2000,
    LOG_LOGOUT = 0x2001,
    LOG_AUTO_OUT = 0x2002,
    LOG_SETUP_START = 0x3000,
    LOG_SETUP_STOP = 0x3001,
    LOG_SEARCH_START = 0x4000,
    LOG_SEARCH_STOP = 0x4001,
    LOG_BACKUP_START = 0x5000,
    LOG_BACKUP_STOP = 0x5001,
    LOG_PTZ_START = 0x6000,
    LOG_PTZ_STOP = 0x6001,
    LOG_NET_CONNECT = 0x7000,
    LOG_NET_UPGRADE = 0x7002,
    LOG_EMAIL_SEND = 0x7003,
    LOG_CABLE_CONNECTED = 0x7004,
    LOG_CABLE_DISCONNECTED = 0x7005,
    LOG_NTP_TIMECHANGE = 0x7010,
    LOG_SMART_ERROR = 0x8000,
    LOG_HDD_OVERHEAT = 0x8001,
};

// The log file's header, in host order (big-endian in the file).
struct LogHeader {
    uint32_t mag;
    uint32_t ow;    // 1 once the ring has wrapped
    uint32_t w_idx; // slot of the next record
    char reserved[64];
};
static_assert(sizeof(LogHeader) == 76, "log header layout");

// One event, in host order (big-endian in the file). text and contents are NUL-terminated UTF-8.
struct LogRecord {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t type; // LogCode
    uint16_t reserved;
    char text[20];
    char contents[40];
};
static_assert(sizeof(LogRecord) == 76, "log record layout");

// The event log file: a header and a ring of 5000 records, of which the newest 4750 are offered to readers.
// Thread-safe: every operation holds mutex(), which a reader may also hold around several calls.
class TLog : public QObject
{
    Q_OBJECT

public:
    enum { Magic = 0x20100419, Slots = 5000, Viewable = 4750, RecordSize = 76 };
    static constexpr const char* kSystemLog = "/dvr/SYSTEM.log";

    // path is a product path ("/dvr/SYSTEM.log"); it is mapped under the root prefix.
    explicit TLog(const char* path);
    ~TLog() override;

    // Opens or creates the file; a bad header is reset (the ring restarts at slot 0).
    void open(const char* path);
    // Appends one record with the current local time; text and contents may be null. Reopens a closed file.
    void log_write(unsigned type, const char* text, const char* contents);
    // 1: the slot was read into *rec; 0: the file is closed (rec untouched) or the read was short (rec zeroed).
    int read(int slot, LogRecord* rec);
    int count();
    // Oldest viewable record without wrapping; readers take slot (first() + i) % Slots.
    int first();
    LogRecord lastrecord();
    void close();
    // The record's event name, " contents" and "[text]".
    QString text(const LogRecord& rec) const;

    std::recursive_mutex* mutex() { return &m_mutex; }

private:
    bool writeHeader();

    // all guarded by m_mutex
    LogHeader m_hdr = {};
    int m_fd = -1;
    QByteArray m_path;
    LogRecord m_last = {};
    // a standard mutex, which ThreadSanitizer can see
    std::recursive_mutex m_mutex;
};
