// One-line status texts of the network services, the disks and the backup-device scan.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tstring.h"

#include <QDate>
#include <QTime>

#include <cstring>

namespace
{

// " [date time]" in the formats of the DTFORM section; a record without a date (the service has not reported)
// gives the time alone.
QString stamp(int y, int mo, int d, int h, int mi, int s)
{
    // Without a configuration object the fixed formats apply: 2024, 3, 5, 14, 7, 9 gives "
    // [2024/03/05 14:07:09]". There an impossible date such as 0, 0, 0 makes an invalid QDate,
    // whose text is empty.
    const QString date =
        g_obj.config ? g_obj.config->datetext(y, mo, d) : QDate(y, mo, d).toString(QStringLiteral("yyyy/MM/dd"));
    const QString time =
        g_obj.config ? g_obj.config->timetext(h, mi, s) : QTime(h, mi, s).toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral(" [") + (date.isEmpty() ? time : date + QLatin1Char(' ') + time) + QLatin1Char(']');
}

} // namespace

int TDVRAPI::checkDdns(QString& text)
{
    // Held through the query and the formatting, because the layer writes its answer straight into
    // the shared m_net record.
    QMutexLocker lock(&m_net.lock.mutex);
    dvrTrace("=========== TDVRAPI : checkDdns ==============");
    DdnsResult& r = m_net.ddnsResult;
    DalNeseGetDdnsResult(&r);
    text = TString::uiText(r.result == 0 ? 110 : 204) + stamp(r.year, r.month, r.day, r.hour, r.minute, r.second);
    return 0;
}

int TDVRAPI::checkUpnp(QString& text)
{
    QMutexLocker lock(&m_net.lock.mutex);
    dvrTrace("=========== TDVRAPI : checkUpnp ==============");
    UpnpResult& r = m_net.upnpResult;
    DalNeseGetUpnpResult(&r);
    // The length is bounded by the field, so an address that fills it without a closing NUL is
    // still read correctly.
    const QString address = QString::fromUtf8(r.address, int(strnlen(r.address, sizeof r.address)));
    if (r.result == 0) {
        text = TString::uiText(110) + QStringLiteral(" [") + address + QLatin1Char(']');
    } else {
        text = TString::uiText(204) + QLatin1Char(' ');
        int failed = -1;
        // Looks for the first port that is in use and was not set; a port of 0 is an unused slot.
        // With ports 80, 0, 8000, 0 and ok 1, 0, 0, 0 the loop passes slots 0 and 1 and stops at
        // 8000.
        for (int i = 0; i < 4; ++i) {
            dvrTrace("NESE_TYPE_UPNP_SET pi:%d port:%d success:%d\n", i, r.port[i], r.ok[i]);
            if (r.port[i] != 0 && r.ok[i] == 0) {
                failed = i;
                break;
            }
        }
        // When no single port is to blame, the address is shown in place of a port number.
        if (failed >= 0)
            text += QStringLiteral(" [") + TString::uiText(77) + QLatin1Char(' ') + QString::number(r.port[failed]) +
                    QLatin1Char(']');
        else
            text += QStringLiteral(" [") + TString::uiText(144) + QLatin1Char(' ') + address + QLatin1Char(']');
    }
    text += stamp(r.year, r.month, r.day, r.hour, r.minute, r.second);
    return 0;
}

QString TDVRAPI::diskStatusText()
{
    // The check has to come first: checkStorage and the text below both read the record it fills.
    Db6CheckSd(&m_storage.diskCheck);
    checkStorage();
    return bridge::diskText(m_storage.diskCheck);
}

QString bridge::diskText(const DiskCheck& check)
{
    QString text;
    // Slots whose status is not 1 are left out. With slots 1 and 2 present and the second not
    // good, the text is "OK! (1:Good 2:Bad )".
    if (check.disk >= 0) {
        text = QStringLiteral("OK! (");
        for (int n = 1; n <= DAL_MAX_DISKS; ++n)
            if (check.disks[n - 1].status == 1)
                text += QString::asprintf(check.disks[n - 1].good ? "%d:Good " : "%d:Bad ", n);
        text += QLatin1Char(')');
    } else {
        for (int n = 1; n <= DAL_MAX_DISKS; ++n) {
            // Only slot 1 is reported as missing, so a recorder without disks reads "1:None "
            // instead of naming each slot.
            if (check.disks[n - 1].status == 1)
                text += QString::asprintf("%d:Not Format ", n);
            else if (n == 1)
                text += QString::asprintf("%d:None ", n);
        }
    }
    return text;
}

QString TDVRAPI::scanBd()
{
    DalBackupScanBd();
    return QStringLiteral("Please wait");
}
