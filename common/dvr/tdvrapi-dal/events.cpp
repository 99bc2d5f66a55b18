// The event log writer and the e-mail lines of events.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tlog.h"
#include "app/tstring.h"

#include <QDateTime>

#include <cstring>
#include <mutex>

namespace
{

const int kLineMax = 255; // bytes of one e-mail line
const int kPartMax = 99;  // bytes of each text in it

// UTF-8 of text, cut before a character that would pass max bytes.
QByteArray utf8Cut(const QString& text, int max)
{
    const QByteArray b = text.toUtf8();
    return b.left(utf8PrefixLength(b.constData(), b.size(), max));
}

QByteArray lineCut(const QByteArray& line)
{
    return line.left(utf8PrefixLength(line.constData(), line.size(), kLineMax));
}

QByteArray dateTimeText(int y, int mo, int d, int h, int mi, int s)
{
    if (!g_obj.config) return QByteArray();
    return utf8Cut(g_obj.config->datetext(y, mo, d) + QLatin1Char(' ') + g_obj.config->timetext(h, mi, s), kPartMax);
}

// Bytes of given that a log record field of size keeps, as the log cuts them.
int keptLength(const char* given, size_t size)
{
    return given ? utf8PrefixLength(given, int(qstrnlen(given, uint(size))), int(size) - 1) : 0;
}

bool sameText(const char* field, size_t size, const char* given)
{
    const int len = keptLength(given, size);
    return int(qstrnlen(field, uint(size))) == len && std::memcmp(field, given ? given : "", size_t(len)) == 0;
}

void fillText(char* field, size_t size, const char* given)
{
    std::memcpy(field, given ? given : "", size_t(keptLength(given, size)));
}

// The flag group of an event type and its name's text id; null for a type that sends no line.
struct EmailKind {
    int type;
    size_t group; // offset of the 20 flags in EmailProp
    int nameId;
    bool perInput; // "[CH nn] : ON/OFF" line; otherwise a disk line
    bool picture;
};

const EmailKind kKinds[] = {
    {SIG_IO_SENSOR, offsetof(EmailProp, sensor), 96, true, true},
    {SIG_VIN_MOTION, offsetof(EmailProp, motion), 97, true, true},
    {SIG_VIN_VL, offsetof(EmailProp, vloss), 98, true, false},
    {SIG_POS_TEXTIN, offsetof(EmailProp, txtin), 376, true, true},
    {SIG_ENC_SMART_ERR, offsetof(EmailProp, smartOn), 85, false, false},
    {SIG_ENC_SMART_TEMP, offsetof(EmailProp, smartOn), 251, false, false},
};

const EmailKind* emailKind(int type)
{
    for (const EmailKind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

void sendLine(const QByteArray& line)
{
    dvrTrace("writeEmailLog.. ##%s##\n", line.constData());
    if (!line.isEmpty()) DalNeseAddEmailText(line.constData());
}

} // namespace

void TDVRAPI::writeLog(unsigned type, const char* text, const char* contents)
{
    if (!m_log) return;
    LogRecord rec{};
    {
        // three threads write: the record read back must be the one this call wrote
        std::lock_guard<std::recursive_mutex> lock(*m_log->mutex());
        m_log->log_write(type, text, contents);
        rec = m_log->lastrecord();
    }
    if (rec.type != type || !sameText(rec.text, sizeof rec.text, text) ||
        !sameText(rec.contents, sizeof rec.contents, contents)) {
        // the write failed and left an older record as the last one: the line tells of this event all the same
        const QDateTime now = QDateTime::currentDateTime();
        rec = LogRecord{};
        rec.year = uint16_t(now.date().year());
        rec.month = uint16_t(now.date().month());
        rec.day = uint16_t(now.date().day());
        rec.hour = uint16_t(now.time().hour());
        rec.minute = uint16_t(now.time().minute());
        rec.second = uint16_t(now.time().second());
        rec.type = uint16_t(type);
        fillText(rec.text, sizeof rec.text, text);
        fillText(rec.contents, sizeof rec.contents, contents);
    }

    const auto* email = dvrprops::section<IDX_PROP_EMAIL>(1);
    if (!email || !email->on || !email->syslogOn) return;
    const QByteArray when = dateTimeText(rec.year, rec.month, rec.day, rec.hour, rec.minute, rec.second);
    const QByteArray event = utf8Cut(m_log->text(rec), kPartMax);
    QByteArray line = when + ' ' + event;
    if (type == LOG_LOGIN) line += ' ' + QByteArray(text ? text : "");
    line = lineCut(line);
    DalNeseAddEmailText(line.constData());
}

void TDVRAPI::writeEmailLog(int type, int val1, int val2, const char* text)
{
    const auto* email = dvrprops::section<IDX_PROP_EMAIL>(1);
    const EmailKind* kind = emailKind(type);
    if (!email || !email->on || !kind) return;
    const int input = val1 < 0 ? 0 : val1;
    if (kind->perInput && input >= 20) return;
    const uint8_t* group = reinterpret_cast<const uint8_t*>(email) + kind->group;
    // the S.M.A.R.T. group keeps one flag, its first byte
    if (!group[kind->perInput ? input : 0]) return;

    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray when = dateTimeText(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                                         now.time().minute(), now.time().second());
    const QByteArray name = utf8Cut(TString::uiText(kind->nameId), kPartMax);

    if (kind->perInput) {
        const QByteArray state = val2 ? "ON" : "OFF";
        sendLine(lineCut(when + ' ' + name + QString::asprintf("[CH %02d] : ", val1 + 1).toLatin1() + state));
        if (type == SIG_POS_TEXTIN && val2 == 0 && text) {
            const QByteArray sep(48, '=');
            DalNeseAddEmailText(sep.constData());
            DalNeseAddEmailText(text);
            DalNeseAddEmailText(sep.constData());
        }
        if (kind->picture && email->imageOn) DalNeseAddEmailImage(input);
        return;
    }

    // S.M.A.R.T.: one line per disk, the failing disks of the mask or the disks hotter than the limit
    if (type == SIG_ENC_SMART_ERR) {
        for (int d = 0; d < kDvrDisks; ++d)
            if (uint32_t(val1) & (1u << d))
                sendLine(lineCut(when + ' ' + name + " : " + QString::asprintf("HDD%d error", d + 1).toLatin1()));
        return;
    }
    const auto* smart = dvrprops::section<IDX_PROP_SMART>(1);
    if (!smart || !g_obj.config) return;
    const int limit = g_obj.config->getvaluefromindex(IDX_DATA_SMART_HEAT, smart->heat);
    const SmartInfo& info = m_storage.smartInfo;
    for (int d = 0; d < kDvrDisks; ++d) {
        if (!info.valid[d] || info.temperature[d] <= limit) continue;
        sendLine(lineCut(when + ' ' + name + " : " +
                         QString::asprintf("HDD%d (%d'C/%d'C)", d + 1, info.temperature[d], limit).toLatin1()));
    }
}
