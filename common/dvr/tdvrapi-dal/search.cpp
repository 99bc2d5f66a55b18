// The search database reader: months, days, the day index and the pages of list items, and opening the database.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "app/textconv.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// Reads the recording database open in m_search, from months down to a day and then to a page of
// items or an index of hours and minutes. loadDb closes the old database, opens the new one, sets
// the filter and picks a month. loadMonth has to follow before loadDay, which takes the year, the
// month and the day's record count from monthIdx. loadDay finds the date record and goes on to the
// item page for event and text searches, or to the day index for the other modes. A dbf of 0 means
// that nothing is open, and the reading steps then return early.
enum SearchMode { kModeTime = 0, kModeEvent = 1, kModeText = 2, kModeThumb = 3, kModePanorama = 4 };

// Filter block of each event type (1 Record ... 5 VideoLoss) of the search options.
const int kTypeBlock[] = {-1, 0, 1, 2, 4, 3};

// A path made from a name found on backup media stays inside its folder.
bool climbsOut(const char* path)
{
    // A whole path part must equal ".." to count, so a name such as "a..b" passes.
    for (const QString& part : QString::fromUtf8(path).split(QLatin1Char('/')))
        if (part == QLatin1String("..")) return true;
    return false;
}

} // namespace

// The result tells whether a handle was obtained; searchMode and dbPath change even when it was
// not. An earlier handle is overwritten, not closed, which is why loadDb calls closeDb first.
bool TDVRAPI::openDb(int mode, const char* path)
{
    SearchState& s = m_search;
    s.searchMode = mode;
    dvrTrace("openDb.. m_searchMode:%d\n", mode);
    const int ch = m_play.thumbCh;
    // For channel 3 this is 0xfffffff7, every bit but that channel's. The range test keeps the
    // shift within 32 bits; a channel outside it gives all bits set.
    const uint32_t allButThumb = ch >= 0 && ch < 32 ? ~(1u << ch) : ~0u;
    if (path && *path) {
        qstrncpy(s.dbPath, path, sizeof s.dbPath);
        int x = 1;
        uint32_t y = 0;
        if (mode == kModeEvent || mode == kModeText) {
            x = 0;
        } else if (mode == kModeThumb || mode == kModePanorama) {
            y = allButThumb;
        }
        // A path that climbs out is treated like a failed open, with handle 0.
        s.dbf = climbsOut(s.dbPath) ? 0 : Db6fOpen(s.dbPath, nullptr, -1, -1, x, y);
        s.importedDb = 1;
    } else {
        // Disk 0 gives "/data0/data.db6".
        std::snprintf(s.dbPath, sizeof s.dbPath, "%s%d/data.db6", "/data", int(m_storage.diskCheck.disk));
        if (mode == kModeEvent || mode == kModeText)
            s.dbf = Db6fOpen(s.dbPath, "/", 0, 0, 0, 0);
        else if (mode == kModeThumb || mode == kModePanorama)
            s.dbf = Db6fOpen(s.dbPath, "", -1, -1, 1, allButThumb);
        else
            s.dbf = Db6fOpen(s.dbPath, "/", 0, 0, 1, 0);
    }
    if ((mode == kModeThumb || mode == kModePanorama) && m_live.sw != 0) dispLayout(-1, 0);
    // The mode itself stays the same; the call redraws the camera names, which depend on the
    // searchMode set above.
    setMode(m_play.mode);
    dvrTrace("openDb.. mode:%d szdb:%s\n", mode, s.dbPath);
    return s.dbf != 0;
}

int TDVRAPI::loadDb(const SearchReq* req)
{
    closeDb();
    if (!req) return 0;
    SearchState& s = m_search;
    // One byte longer than the request's field and zeroed, so a path that fills the field still
    // ends in a zero.
    char path[sizeof req->dbPath + 1] = {};
    std::memcpy(path, req->dbPath, sizeof req->dbPath);
    if (!openDb(req->mode, path)) return 0;
    // the page holds at most kItemsPerPageMax items, and a page count needs at least one
    s.itemsPerPage = qBound(1, int(req->itemsPerPage), int(kItemsPerPageMax));
    s.year = req->year;
    s.month = req->month;
    s.day = req->day;
    // No day is chosen until loadday finds its date record.
    s.dayId = -1;
    s.dateIdx = -1;

    const bool eventMode = req->mode == kModeEvent;
    std::memset(&s.filter, 0, sizeof s.filter);
    // A type from 1 to 5 fills a single block and leaves the others 0; type 5, for example, fills
    // block 3. Any other type fills all blocks. Event mode copies the request's channels, while
    // the other modes switch every channel on.
    if (req->evtType >= 1 && req->evtType <= 5) {
        uint8_t* block = s.filter.blocks[kTypeBlock[req->evtType]];
        if (eventMode)
            std::memcpy(block, req->channels, kSearchChannels);
        else
            std::memset(block, 1, kSearchChannels);
    } else if (eventMode) {
        for (auto& block : s.filter.blocks) std::memcpy(block, req->channels, kSearchChannels);
    } else {
        std::memset(&s.filter, 1, sizeof s.filter);
    }
    if (req->mode == kModeEvent) {
        Db6fFilterType(s.dbf, &s.filter);
    } else if (req->mode == kModeText) {
        Db6fFilterType(s.dbf, &s.filter);
        Db6fFilterTextin(s.dbf, req->text, -1);
    }

    s.monthCursor = monthIndex(req->year, req->month);
    // monthIndex has just refreshed numMonths, so this test has to come after it.
    if (s.numMonths < 1) return 0;
    if (s.monthCursor < 0) s.monthCursor = s.numMonths - 1; // a month without recordings shows the newest
    return 1;
}

// Besides returning the index it stores the month count in numMonths, which loadMonth and
// moveMonth rely on. It gives -1 without a database or without months.
int TDVRAPI::monthIndex(int year, int month)
{
    SearchState& s = m_search;
    if (!s.dbf) return -1;
    s.numMonths = Db6fNumMonth(s.dbf, year, month);
    if (s.numMonths < 1) return -1;
    const int idx = Db6fMonthIdx(s.dbf, year, month);
    dvrTrace("TDVRAPI::monthIndex.. y:%d mon:%d cntmonth:%d midx:%d\n", year, month, s.numMonths, idx);
    return idx;
}

int TDVRAPI::loadMonth()
{
    SearchState& s = m_search;
    if (!s.dbf) return 0;
    // Cleared first, so that a month that can't be read doesn't leave the previous month's day
    // counts for loadday.
    std::memset(&s.monthIdx, 0, sizeof s.monthIdx);
    if (s.numMonths < 1) {
        s.monthCursor = s.numMonths - 1;
        return 0;
    }
    return Db6fReadMonth(s.dbf, s.monthCursor, 1, &s.monthIdx) == 1 ? 1 : 0;
}

// A dir of 0 moves forward. Stepping past either end returns 0 and keeps the month already loaded:
// with 12 months and the cursor at 11, a step forward reaches 12 and is set back to 11.
int TDVRAPI::moveMonth(int dir)
{
    SearchState& s = m_search;
    if (!s.dbf) return 0;
    s.monthCursor += dir < 0 ? -1 : 1;
    if (s.monthCursor < 0) {
        s.monthCursor = 0;
        return 0;
    }
    if (s.monthCursor >= s.numMonths) {
        s.monthCursor = s.numMonths - 1;
        return 0;
    }
    return loadMonth();
}

int TDVRAPI::loadDay(int day, int dayIdx, int page, int chkday)
{
    SearchState& s = m_search;
    dvrTrace("TDVRAPI::loadDay day:%d idx:%d page:%d chkday:%d\n", day, dayIdx, page, chkday);
    s.page = page;
    // A page out of range becomes the last one. With chkday set, loadday works out the pages anew
    // and selects the last page itself.
    if (s.page >= s.pages || s.page < 0) s.page = s.pages - 1;
    int r = 1;
    if (chkday) {
        s.dateIdx = dayIdx;
        s.year = s.monthIdx.year;
        s.month = s.monthIdx.month;
        s.day = day;
        r = loadday();
    }
    dvrTrace("TDVRAPI::loadDay.. ret:%d\n", r);
    if (!r) return 0;
    // The result is the number of items read here, so an empty page gives 0; the day index returns
    // 1 or 0.
    if (s.searchMode == kModeEvent || s.searchMode == kModeText) return loadDayevent();
    return loadDayIndex();
}

int TDVRAPI::loadday()
{
    SearchState& s = m_search;
    if (!s.dbf || s.day < 1 || s.day > 31) return 0;
    const int n = s.monthIdx.count[s.day];
    if (n < 1) return 0;
    // the request counts date records from 1; 0 is the first and a negative one the last
    int choice = 0;
    if (n > 1) {
        // With n of 3, a request of -1 gives 2, a request of 2 gives 1, and a request of 4 gives
        // 3, which is refused. A day with one record ignores the request.
        if (s.dateIdx < 0)
            choice = n - 1;
        else if (s.dateIdx > 0)
            choice = s.dateIdx - 1;
        if (choice >= n) return 0;
    }
    dvrTrace("loadday!! cidx:%d\n", choice + 1);
    SearchDate rec{s.year, s.month, s.day, 0, 0};
    const int idx = Db6fDateIdxInSameDate(s.dbf, &rec, choice);
    if (Db6fReadDate(s.dbf, idx, 1, &rec) != 1) return 0;
    // From here on dateIdx is the record's index in the database, no longer the caller's choice;
    // the item and index reads depend on that.
    s.dateIdx = idx;
    s.dayId = rec.day_id;
    s.itemCount = rec.items;
    // 45 items at 20 per page give 2 + 1 = 3 pages, and page 2 is selected. No items give 0 pages
    // and page -1. The divisor is at least 1, since both loadDb and closeDb set it so.
    s.pages = s.itemCount / s.itemsPerPage + (s.itemCount % s.itemsPerPage ? 1 : 0);
    s.page = s.pages - 1;
    return 1;
}

int TDVRAPI::loadDayevent()
{
    SearchState& s = m_search;
    dvrTrace("TDVRAPI::loadDayevent.. m_dbf:%08x\n", unsigned(s.dbf));
    if (!s.dbf) return 0;
    SearchItemPage& p = s.items;
    std::memset(&p, 0, sizeof p);
    const int perPage = qBound(1, s.itemsPerPage, int(kItemsPerPageMax));
    // a day without items has page -1; the device is never asked for a negative item
    const int first = std::max(0, perPage * s.page);
    const int n = std::min(Db6fReadItem(s.dbf, s.dateIdx, first, perPage, p.work, p.items), int(kItemsPerPageMax));
    p.page = s.page;
    p.pages = s.pages;
    p.count = n;
    if (n >= 1 && s.searchMode == kModeText) {
        for (int k = 0; k < n; ++k) {
            const SearchItem& it = p.items[k];
            dvrTrace("loadDayevent.. k:%d type:%02x len:%d\n", k, it.type, int(it.text_len));
            if (it.text_len <= 0) continue;
            const char* text = Db6fItemText(s.dbf, it.text);
            if (!text) continue;
            // The limit leaves one byte for the closing zero written below, and strnlen stops at
            // the field size if the stored text has none.
            const int len = utf8PrefixLength(text, int(strnlen(text, kItemTextSize)), kItemTextSize - 1);
            std::memcpy(p.texts[k], text, size_t(len));
            p.texts[k][len] = '\0';
        }
    }
    return n;
}

int TDVRAPI::loadDayIndex()
{
    SearchState& s = m_search;
    if (!s.dbf) return 0;
    DayIndex& d = s.dayIndex;
    std::memset(&d, 0, sizeof d);
    // Success is 0 here, unlike the month and date reads, which return the number of records.
    if (Db6fReadReiDay(s.dbf, s.dateIdx, d.normalHour, d.eventHour) != 0) return 0;
    const int videos = std::min(dvrprops::videos(1), int(kSearchChannels));
    // every hour a channel holds is read once; a read fills that hour for all channels
    uint64_t hours = 0;
    for (int ch = 0; ch < videos; ++ch) hours |= d.normalHour[ch] | d.eventHour[ch];
    // If the channels together hold just hours 0 and 13, two reads are made instead of 24.
    for (int h = 0; h < 24; ++h)
        if (hours & (uint64_t(1) << h)) Db6fReadReiHour(s.dbf, s.dateIdx, h, d.normalMin[h], d.eventMin[h]);
    return 1;
}

// May be called with nothing open. itemsPerPage goes to 1, not 0, because loadday divides by it,
// and the cursors go to -1 for "none chosen". searchMode and the filter are kept.
void TDVRAPI::closeDb()
{
    SearchState& s = m_search;
    if (s.dbf) Db6fClose(s.dbf);
    s.dbf = 0;
    std::memset(&s.monthIdx, 0, sizeof s.monthIdx);
    std::memset(&s.dayIndex, 0, sizeof s.dayIndex);
    std::memset(&s.items, 0, sizeof s.items);
    s.year = s.month = s.numMonths = s.day = s.itemCount = s.pages = s.page = 0;
    s.dbPath[0] = '\0';
    s.itemsPerPage = 1;
    s.importedDb = 0;
    s.monthCursor = -1;
    s.dateIdx = -1;
    s.dayId = -1;
    dvrTrace("closeDb\n");
}

QString TDVRAPI::eventItemText(const SearchItem* item)
{
    if (!item) return QString();
    const int t = item->type;
    // Types come in groups of 32 with numbers shown from 1: type 0 is Cam1, 32 is Sensor1, 64 is
    // Motion1, 96 is VideoLoss1 and 128 is POS1. From 160 on the text is empty.
    if (t < 32) {
        EncoderCaps enc{};
        getCaps(nullptr, &enc, nullptr);
        int res = item->rec.res, fidx = item->rec.fidx;
        // An index beyond what the encoder reports, or beyond the fixed limit, falls back to entry
        // 0, so the item still gets a text.
        if (res >= std::min<int>(enc.num_rridx, 8)) res = 0;
        if (fidx >= std::min<int>(enc.num_fidx, 60)) fidx = 0;
        return QString::asprintf("Recording Cam%d %dx%d %.1f fps", t + 1, int(enc.rridx[res].xres),
                                 int(enc.rridx[res].yres), enc.fidx2fps[fidx]);
    }
    if (t < 64) return QString::asprintf("Sensor%d", t - 31);
    if (t < 96) return QString::asprintf("Motion%d", t - 63);
    if (t < 128) return QString::asprintf("VideoLoss%d", t - 95);
    if (t < 160) return QString::asprintf("POS%d", t - 127);
    return QString();
}
