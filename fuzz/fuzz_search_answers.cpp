// Answers of the recorder as the search pane reads them (the connector's XML, any bytes): the start-up dates, the
// month's day marks, the day's periods with their base64 Julian dates, the all-mode merge and the play actions.
#include "display/search/caxpanesearch.h"
#include "fuzzroot.h"
#include "searchpanepeer.h"

#include <string>

namespace
{

int32_t channelOf(int16_t* out, int32_t, int32_t sessionId, int32_t key, int32_t)
{
    // any id the recorder sends, including those beyond the 20 channels with play state
    *out = static_cast<int16_t>(key ^ sessionId ^ sessionId);
    return key >= 0 ? 1 : 0;
}

CAxPaneSearch& pane()
{
    static CAxPaneSearch* p = [] {
        auto* x = new CAxPaneSearch();
        x->connector().GetChInfo = &channelOf;
        CAxPaneSearchPeer state(*x);
        state.channelCount() = 32;
        state.maxDivision() = 32;
        state.channelMask() = 0xFFFFFFFFu;
        x->setVisibleMask(0xFFFFFFFFu);
        state.messageBoxHook() = [](const QString&, const QString&) {};
        return x;
    }();
    return *p;
}

const char16_t* const kNames[] = {u"LatestRecordDate", u"LatestEventDate", u"RecordDate", u"EventDate",
                                  u"RecordTime",       u"EventTime",       u"Control",    u"Login"};
const int kModes[] = {255, 254, 1, 2};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzroot::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    // first byte: the request and the search mode; second: the failure code (0-3 mean success); then the XML
    const char16_t* name = kNames[data[0] & 7];
    const int mode = kModes[(data[0] >> 3) & 3];
    const int32_t code = data[1] < 4 ? 0 : -static_cast<int32_t>(data[1] & 7);
    std::u16string xml(data + 2, data + size);

    CAxPaneSearch& p = pane();
    p.setSearchMode(mode);
    SearchLogin login;
    login.serverType = (data[0] & 0x20) ? 2 : 1;
    p.setLogin(login);
    searchPaneState(p).lastEventKindIndex() = login.serverType == 2 ? 1 : 2;
    PackedTime today;
    packTime(SYSTEMTIME{2024, 3, 0, 5, 0, 0, 0, 0}, today);
    p.setCurrentDateTime(today);
    p.onResponse(code, name, u"UnknownProtocol", xml.c_str());
    p.onNotify(0, u"Control", u"", xml.c_str());
    // what the answers asked for, and a walk over what they left
    p.clearCommands();
    SYSTEMTIME noon{2024, 3, 0, 5, 12, 0, 0, 0};
    p.findNextPlayTime(noon);
    p.updateChannelInfo(noon);
    p.play().setForward(false);
    p.findNextPlayTime(noon);
    p.play().setForward(true);
    p.clearCommands();
    return 0;
}
