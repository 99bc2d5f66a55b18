/*
 * Builds a search pane whose surroundings are all replaced by recorders, so a test can see what
 * the pane asks for and choose the answers. The connector is a table of static functions that find
 * their FakeConnector through one global pointer, while the time line, calendar and commands are
 * objects the pane owns and the fixture watches through raw pointers. Tests call open() or
 * openOnDay() after SetUp, act on the pane, then read the recorders or drain its queue. TearDown
 * destroys the pane while the fake connector can still be reached.
 */
#pragma once

// The search pane in a sandbox: a scripted connector table, recording calendar, time line and pane commands, and
// helpers that write the connector's XML answers.

#include "display/cdisplayskelvra.h"
#include "display/search/caxpanesearch.h"
#include "displayfixture.h"
#include "searchpanepeer.h"
#include "wire/timefmt.h"

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// What the scripted connector was asked, and how it answers.
struct FakeConnector {
    int inits = 0, connects = 0, callbacks = 0, terms = 0, forceTerms = 0;
    // Tests change these results to make a call answer differently; the call is counted or
    // recorded either way.
    int32_t initResult = 1, connectResult = 1;
    uint8_t sendResult = 1;
    std::vector<int32_t> initArgs; // arguments 3-13
    std::u16string connectPassword;
    std::vector<VQCommand> sent;
    SessionInfo session;
    void* context = nullptr;

    // The connector's functions are plain pointers without an object, so they reach the instance
    // through here. One fake at a time can be active, and the functions use the pointer unchecked.
    static FakeConnector*& current()
    {
        static FakeConnector* c = nullptr;
        return c;
    }
    static int32_t init(HWND, void*, int32_t mode, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f,
                        int32_t g, uint8_t h, uint8_t i, int32_t j)
    {
        FakeConnector& s = *current();
        ++s.inits;
        // Eleven values in the order of the parameters; the window and the pointer before them are
        // not kept.
        s.initArgs = {mode, a, b, c, d, e, f, g, h, i, j};
        return s.initResult;
    }
    static int32_t connect(const char16_t*, int32_t, const char16_t*, const char16_t* password)
    {
        ++current()->connects;
        // A null password is stored as an empty string, since a u16string must not be built from
        // null.
        current()->connectPassword = password ? password : u"";
        return current()->connectResult;
    }
    // Keeps the context but not the callbacks, so this fake never calls into the pane on its own.
    static void setCallBack(ConnectorResponseProc, ConnectorEventProc, ConnectorVideoProc, ConnectorPictureProc,
                            ConnectorReservedProc, ConnectorNotifyProc, int32_t, void* ctx)
    {
        ++current()->callbacks;
        current()->context = ctx;
    }
    static int32_t term()
    {
        ++current()->terms;
        return 1;
    }
    static int32_t forceTerm()
    {
        ++current()->forceTerms;
        return 1;
    }
    // Hands out the member itself, so what a test changes in session is seen through a pointer
    // given out earlier.
    static const SessionInfo* getSession() { return &current()->session; }
    // a session's id (or key) is its channel; negative ids are unknown
    static int32_t getChInfo(int16_t* out, int32_t, int32_t, int32_t key, int32_t)
    {
        // An unknown key returns 0 and leaves *out as it was.
        if (key < 0) return 0;
        *out = static_cast<int16_t>(key);
        return 1;
    }
    static uint8_t send(const VQCommand* c)
    {
        // The command is copied, because the caller's one need not live longer than the call;
        // refused ones are recorded too.
        current()->sent.push_back(*c);
        return current()->sendResult;
    }
    // Makes this instance the current one before it puts the functions in the table, so that none
    // can run without it.
    void fill(CSearchConnectorLibrary& t)
    {
        current() = this;
        t.Init = &init;
        t.Connect = &connect;
        t.SetCallBack = &setCallBack;
        t.Term = &term;
        t.ForceTerm = &forceTerm;
        t.GetSession = &getSession;
        t.GetChInfo = &getChInfo;
        t.SendVQCommand = &send;
    }
};

// Stands in for the time line without a widget. The values of -1 mean that the pane has not set
// the field yet, which keeps a real 0, such as midnight for the cursor, distinguishable.
struct RecordingTimeline : ITimeline {
    struct Bar {
        SYSTEMTIME start, end;
        int channel, kind;
    };
    std::vector<Bar> bars;
    SYSTEMTIME day{};
    int cursor = -1, cursorState = -1, mode = 255, firstRow = -1, rows = -1, resets = 0, created = 0;
    bool suspended = false;
    QWidget* widget() override { return nullptr; }
    void create(int, bool, int, int) override { ++created; }
    void place(int, int, int, int) override {}
    // the answer thread adds bars while a test may look
    void addBar(const SYSTEMTIME& s, const SYSTEMTIME& e, int ch, int kind) override
    {
        std::lock_guard<std::mutex> lock(barLock);
        bars.push_back({s, e, ch, kind});
    }
    void clearBars() override
    {
        std::lock_guard<std::mutex> lock(barLock);
        bars.clear();
    }
    // Returns a copy, so the caller can walk the bars without the lock while more are added.
    std::vector<Bar> barsNow()
    {
        std::lock_guard<std::mutex> lock(barLock);
        return bars;
    }
    // Guards bars alone. It is not recursive, so a method that holds it must not call addBar(),
    // clearBars() or barsNow().
    std::mutex barLock;
    void setDay(const SYSTEMTIME& d) override { day = d; }
    void setSuspended(bool on) override { suspended = on; }
    void repaint() override {}
    void setCursor(int second, int state) override
    {
        cursor = second;
        cursorState = state;
    }
    void setMode(int m) override { mode = m; }
    void showRows(int first, int n) override
    {
        firstRow = first;
        rows = n;
    }
    void reset() override
    {
        ++resets;
        // Called without holding barLock, because clearBars() takes it itself.
        clearBars();
    }
};

struct RecordingCalendar : ICalendar {
    uint32_t marks = 0;
    int clears = 0, sets = 0;
    bool lastReplace = false, picking = true;
    QWidget* widget() override { return nullptr; }
    void setDayMarks(uint32_t mask, bool replace) override
    {
        ++sets;
        lastReplace = replace;
        // Without replace, new days join the old ones: marks 1 and mask 4 give 5. With replace
        // only 4 remains.
        marks = replace ? mask : marks | mask;
    }
    void clearDayMarks() override
    {
        ++clears;
        marks = 0;
    }
    void setPickingAllowed(bool on) override { picking = on; }
};

// Records what the pane asks of its surroundings. The key-frame and display choices are written
// back to playback, so the next choices() shows them; ChangeDivision() is only noted, and a test
// sets the division itself.
struct RecordingCommands : IPaneCommands {
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> messages;
    std::vector<std::pair<int, int>> divisions; // division, start
    std::vector<int> channels;
    PlaybackChoices playback; // what the pane reads as the choices
    int resets = 0;
    PlaybackChoices choices() const override { return playback; }
    void SetKeyFrameOnly(bool on) override { playback.keyFrameOnly = on; }
    // The choice is a 16-bit field, so an index of -1 is stored as 65535.
    void SelectDisplay(int index) override { playback.selectedDisplay = static_cast<uint16_t>(index); }
    void ResetChoices() override
    {
        playback = PlaybackChoices{};
        ++resets;
    }
    void ChangeDivision(int division, int start, bool) override { divisions.emplace_back(division, start); }
    bool SelectChannel(int channel) override
    {
        channels.push_back(channel);
        return true;
    }
    void SetAudioChannel(int, bool) override {}
    void OnCommand(int) override {}
    void OnNamedEvent(const char16_t*, const char16_t*) override {}
    bool OnMessage(UINT m, WPARAM w, LPARAM l, LRESULT&) override
    {
        // Returns true for every message and leaves the result argument untouched.
        messages.push_back({m, w, l});
        return true;
    }
    int count(UINT m, WPARAM w) const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise; lParam plays no part.
        for (const Message& x : messages) n += x.message == m && x.wParam == w;
        return n;
    }
};

// One session of an answer: its id, type, count and dates.
struct AnswerSession {
    int id;
    std::vector<SYSTEMTIME> dates;
    // Kept apart from the dates so that an answer can claim more than it carries, such as a count
    // of 5 with two dates.
    int count = -1; // -1: the number of dates
    const char* type = "julian";
    int event = -1; // -1: no event attribute
};

// Writes the sessions as XML, with each one's dates as a blob of Julian days. The root names both
// the opening and the closing tag, and nothing is escaped, so root and type must be plain words.
inline std::u16string daysAnswer(const char* root, const std::vector<AnswerSession>& sessions)
{
    std::string x = std::string("<") + root + "><Product id='1'>";
    for (const AnswerSession& s : sessions) {
        std::vector<double> jd;
        for (const SYSTEMTIME& t : s.dates) jd.push_back(toJulian(t));
        x += "<Session id='" + std::to_string(s.id) + "' type='" + s.type + "' count='" +
             std::to_string(s.count < 0 ? static_cast<int>(s.dates.size()) : s.count) + "'";
        // Event 0 is a value like any other and is written; only a negative one leaves the
        // attribute out.
        if (s.event >= 0) x += " event='" + std::to_string(s.event) + "'";
        x += ">" + wire::julianBlob(jd) + "</Session>";
    }
    x += std::string("</Product></") + root + ">";
    return QString::fromStdString(x).toStdU16String();
}

// Uses the key as the id as well, which fits getChInfo(): a session with key 3 belongs to channel
// 3.
inline std::u16string controlAnswer(const std::vector<std::pair<int, const char*>>& sessions)
{
    std::string x = "<Control><Product id='1'>";
    for (auto& [key, type] : sessions)
        x += "<Session id='" + std::to_string(key) + "' key='" + std::to_string(key) + "' type='" + type + "'/>";
    x += "</Product></Control>";
    return QString::fromStdString(x).toStdU16String();
}

// The pane with its window, a scripted connector and recording parts, on a session of `channels` channels.
class SearchFixture : public DisplayFixture
{
public:
    void SetUp() override
    {
        // The base comes first, since the module path, the renderer table and the parent window
        // used below belong to it.
        DisplayFixture::SetUp();
        setDisplayLogSource(u"Oxwyn.Search.Display");
        DisplayLibrary& lib = displayLibrary();
        // The library's settings are filled in before the pane is constructed, so that it finds
        // them from its first moment.
        lib.configIni = modulePath(QStringLiteral("Oxwyn.Config.ini"));
        lib.displayIni = modulePath(QStringLiteral("Oxwyn.Display.ini"));
        lib.resourceFolder = u"res/Oxwyn.Search.Display";
        lib.group = u"Search";
        pane = std::make_unique<CAxPaneSearch>();
        connector.fill(pane->connector());
        pane->renderer() = m_table;
        auto t = std::make_unique<RecordingTimeline>();
        // The raw pointer is taken before the move; the pane then owns the object, and the pointer
        // is good until the pane is reset.
        timeline = t.get();
        pane->setTimeline(std::move(t));
        auto c = std::make_unique<RecordingCalendar>();
        calendar = c.get();
        pane->setCalendar(std::move(c));
        auto m = std::make_unique<RecordingCommands>();
        commands = m.get();
        pane->setCommands(std::move(m));
        // Collects the text as "caption|text" instead of opening a box, which would wait for a
        // click and stall the test.
        searchPaneState(*pane).messageBoxHook() = [this](const QString& text, const QString& caption) {
            boxes.push_back(caption + QLatin1Char('|') + text);
        };
    }
    void TearDown() override
    {
        // The pane goes first, because its destruction may still call the connector, whose
        // functions need current().
        pane.reset();
        FakeConnector::current() = nullptr;
        DisplayFixture::TearDown();
    }
    // the pane's window and a grid for channels
    void open(int channels)
    {
        // A failed ASSERT leaves open() alone; the calling test carries on unless it checks for
        // the failure.
        ASSERT_NE(pane->create(m_parent.widget()), nullptr);
        pane->window()->resize(1024, 768);
        connector.session.channelCount = channels;
        connector.session.state = 3;
        // The grid is built from the same session object that GetSession hands out, so both show
        // the same channel count.
        pane->buildGrid(&connector.session);
    }
    // the pane open on 2024-03-05 with `division` cells showing the channels of `visible`, in a search mode if given
    void openOnDay(int division, uint32_t visible, int searchMode = -1)
    {
        // The session has four channels whatever the division is, so visible should use the lowest
        // four bits.
        open(4);
        PackedTime t;
        packTime(st(2024, 3, 5), t);
        pane->setCurrentDateTime(t);
        if (searchMode >= 0) pane->setSearchMode(searchMode);
        // Mode, division and mask are all in place before the layout, which is the step that
        // applies them.
        commands->playback.division = division;
        pane->setVisibleMask(visible);
        pane->LayoutDisplays(visible);
    }
    // the recorder's kind the pane logs in to
    void setServerType(int type)
    {
        // Changes a copy and sets it again, so the other login fields keep their values.
        SearchLogin login = pane->login();
        login.serverType = type;
        pane->setLogin(login);
    }
    // runs the window thread's messages (posted ones included)
    void pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }
    // Empties the whole queue, so a second call returns only newer requests. Commands that carry
    // no VQ request are freed and dropped without a trace.
    std::vector<VQCommand> queuedRequests()
    {
        std::vector<VQCommand> out;
        while (WorkCommand* c = pane->popCommand()) {
            // Copied before the command is freed, since vq() points into it.
            if (c->vq()) out.push_back(*c->vq());
            freeCommand(c);
        }
        return out;
    }
    static bool logged(const QString& line, int level = -1) { return LogLines::contains(line, level); }
    // puts spans straight into a channel's list
    void addSpans(int channel, const std::vector<std::pair<SYSTEMTIME, SYSTEMTIME>>& spans)
    {
        std::lock_guard<std::recursive_mutex> lock(pane->timeLock());
        // Appends without sorting or clearing, so a test gives the spans in time order. The
        // channel is both the index of the list and part of the span's flags.
        for (auto& [s, e] : spans) searchPaneState(*pane).channelSpans()[channel].push_back(makeSpan(s, e, channel));
    }

    // Declared before the pane and so destroyed after it; the pane holds pointers to its session.
    FakeConnector connector;
    std::unique_ptr<CAxPaneSearch> pane;
    RecordingTimeline* timeline = nullptr;
    RecordingCalendar* calendar = nullptr;
    RecordingCommands* commands = nullptr;
    std::vector<QString> boxes;
};
