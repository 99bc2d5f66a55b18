// Disks and S.M.A.R.T.: the storage summary, disk check and format, and the storage pushes to the device.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"

#include <QDate>

#include <cstring>
#include <mutex>
#include <vector>

namespace
{

const int64_t kMb = 1048576;

// Disk slots the recorder has, from the live device record.
int storageCount()
{
    // Clamped because the count bounds loops that index per-disk arrays. Without a device record
    // it is 0 and those loops do nothing.
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    return dev ? qBound(0, int(dev->storage), int(kDvrDisks)) : 0;
}

int toMb(int64_t bytes)
{
    // The division drops the remainder, so 1572864 bytes give 1.
    return int(bytes / kMb);
}

} // namespace

// Builds the summary from the last disk check and a newly fetched disk list. It does not run the
// disk check itself, so m_storage.diskCheck must be up to date before the call. The device is
// asked outside the lock, which keeps callers of storage() from waiting for it.
void TDVRAPI::checkStorage()
{
    dvrTrace("TDVRAPI::checkStorage!!\n");
    double usage = 0.0;
    std::vector<SdInfo> fresh(DAL_MAX_DISKS);
    const int r = DalEncrGetSdInfo(fresh.data(), &usage);
    const DiskCheck& check = m_storage.diskCheck;
    const int count = storageCount();

    std::unique_lock<std::mutex> lock(m_storage.lock.mutex);
    // After a failed query the previous list stays and the summary is rebuilt from it. The copy
    // takes the size of sdList, so that array must not be longer than the DAL_MAX_DISKS entries
    // fetched.
    if (r == 0) std::memcpy(m_storage.sdList, fresh.data(), sizeof m_storage.sdList);
    StrgInfo& s = m_storage.strgInfo;
    int usedSum = 0, totalSum = 0;
    bool hddSeen = false, anyDb = false;
    s.status = check.disk;
    s.usage = usage;
    for (int i = 0; i < count; ++i) {
        const SdInfo& d = m_storage.sdList[i];
        StrgDisk& e = s.disk[i];
        dvrTrace("i:%d type:%d\n", i, d.type);
        if (d.type == 1) {
            hddSeen = true;
            if (check.has_db[i]) {
                anyDb = true;
                strToUtf8(e.text, TString::uiText(100), sizeof e.text);
                e.totalMb = toMb(d.db_bytes);
                e.usedMb = toMb(d.used_bytes);
                // the second disk of a mirrored pair holds a copy and counts once
                if (!(check.mirror && (i & 1))) {
                    // With mirroring on and two database disks of 1000 MB, index 0 adds 1000 and
                    // index 1 adds nothing, so the total is 1000; without mirroring it is 2000.
                    usedSum += e.usedMb;
                    totalSum += e.totalMb;
                }
            } else {
                strToUtf8(e.text, TString::uiText(104), sizeof e.text);
                e.totalMb = toMb(d.raw_bytes);
                e.usedMb = 0;
            }
            continue;
        }
        // a slot without a hard disk shows no sizes of a disk that was there before
        e.usedMb = 0;
        e.totalMb = 0;
        if (d.type == 2) {
            const QString model = QString::fromUtf8(d.model, int(strnlen(d.model, 64)));
            strToUtf8(e.text, QStringLiteral("%1 (%2)").arg(TString::uiText(105), model), sizeof e.text);
            dvrTrace("TDVRAPI::checkStorage!! CDDVD i:%d usage:%.1f, %.1f\n", i, usage, usage);
        } else {
            strToUtf8(e.text, TString::uiText(195), sizeof e.text);
            dvrTrace("TDVRAPI::checkStorage!! default i:%d usage:%.1f, %.1f\n", i, usage, usage);
        }
    }
    s.usedMb = usedSum;
    s.totalMb = totalSum;
    // Text 100 needs at least one hard disk with a database, 104 stands for hard disks without
    // one, and 195 for no hard disk at all.
    const int typeText = totalSum > 0 || hddSeen ? (anyDb ? 100 : 104) : 195;
    strToUtf8(s.type, TString::uiText(typeText), sizeof s.type);
    dvrTrace("TDVRAPI::checkStorage!! default sztype:%s usage:%.1f, %.1f\n", s.type, usage, usage);
    // Released for the next device call and taken again just to store the date; the second hold
    // ends with the scope.
    lock.unlock();

    int y = 0, mo = 0, d = 0;
    DalEncrGetRecInfo(&y, &mo, &d);
    // A date that QDate rejects, such as 0, 0, 0, leaves this value invalid.
    const QDateTime oldest(QDate(y, mo, d), QTime(0, 0));
    lock.lock();
    m_storage.oldest = oldest;
}

// The encoder is stopped and the network clients are dropped before the check begins. Nothing here
// starts the encoder again: diskMounted does that when a later mount report arrives.
void TDVRAPI::fsckStorage()
{
    dvrTrace("======== TDVRAPI::fsckStorage ============\n");
    emit sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, TString::uiText(289), TString::uiText(190));
    DalEncrStop();
    DalNetDisconnectAll();
    DalEncrFsckSd();
}

// Keeps the order of fsckStorage, with the encoder stopped before the disks are touched, and hands
// back the layer's result unchanged.
int TDVRAPI::formatStorage(int disk, int flag)
{
    dvrTrace("======== TDVRAPI::formatStorage(%d) ============\n", disk);
    emit sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, TString::uiText(256), TString::uiText(190));
    DalEncrStop();
    DalNetDisconnectAll();
    return DalEncrFormatSd(disk, flag);
}

void TDVRAPI::strgSetdevice()
{
    const auto* st = dvrprops::section<IDX_PROP_STORAGE>(1);
    if (!st || !g_obj.config) return;
    // The section stores an index into an option list, while the layer needs the value behind it.
    const int ad = g_obj.config->getvaluefromindex(IDX_DATA_AUTODELETE, st->autodelete);
    dvrTrace("strgSetdevice.. overrwOn:%d ad:%d\n", st->overwrite, ad);
    // With overwriting off, -1 is sent and the stored auto-delete choice has no effect.
    const int r = DalEncrSetAd(st->overwrite ? ad : -1);
    dvrTrace("DalEncrSetAd => %d\n", r);
}

void TDVRAPI::smartSetdevice()
{
    const auto* sm = dvrprops::section<IDX_PROP_SMART>(1);
    if (!sm || !g_obj.config) return;
    DalEncrSetSmart(sm->on, sm->day, g_obj.config->getvaluefromindex(IDX_DATA_SMART_TIME, sm->time));
}

SmartInfo TDVRAPI::checkSmart()
{
    SmartInfo info{};
    std::vector<SmartEntry> buf(DAL_MAX_DISKS);
    DalEncrGetSmart(buf.data(), 0);
    const int count = storageCount();
    std::unique_lock<std::mutex> lock(m_storage.lock.mutex);
    for (int i = 0; i < count; ++i) {
        const SdInfo& d = m_storage.sdList[i];
        // Skipped slots keep the zeros of the fresh record, so valid stays 0 for them. The disk
        // list is the one checkStorage stored last; it is not fetched here.
        if (d.type != 1 || d.health == 0) continue;
        dvrTrace("checkSmart.. check start");
        info.valid[i] = 1;
        info.tests[i] = buf[size_t(i)].tests;
        info.errors[i] = buf[size_t(i)].errors;
        info.temperature[i] = buf[size_t(i)].temperature;
        dvrTrace("checkSmart.. i:%d temp:%d total_test:%d error:%d\n", i, info.temperature[i], info.tests[i],
                 info.errors[i]);
    }
    m_storage.smartInfo = info;
    return info;
}

TDVRAPI::StorageView TDVRAPI::storage() const
{
    // The three records are copied under the lock, so the caller can use them after it is
    // released.
    std::lock_guard<std::mutex> lock(m_storage.lock.mutex);
    return {m_storage.strgInfo, m_storage.smartInfo, m_storage.oldest};
}

// Called from sl_fromDvr while the picture lock is held. The check runs first because the mirror
// flag is copied from it; checkStorage uses that flag for its sums but does not put it into the
// summary.
void TDVRAPI::diskMounted(int type)
{
    Db6CheckSd(&m_storage.diskCheck);
    m_storage.strgInfo.mirror = m_storage.diskCheck.mirror;
    dvrTrace("disk mount %d: mirror %d", type, m_storage.diskCheck.mirror);
    // disks ready again after a restart: the recording starts again
    if (type != SIG_SD_MOUNT) DalEncrStart();
}
