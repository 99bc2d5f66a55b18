#pragma once

// The setup frame as the program has it: the real main window with its frame, pages, request handling and
// settings-apply thread on MainFixture, shown offscreen. Helpers open a page, send keys and clicks, answer the
// keyboards and questions, wait for the apply run and read both copies of the settings.

#include "mainfixture.h"

#include "setup/setuppages.h"
#include "setup/tsetuppage.h"
#include "setup/tsetupwnd.h"

#include <QPoint>
#include <QSignalSpy>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCellGrid;
class TMsgWnd;
class TVKeyboard;
class TVKeyNumboard;
class TVKeyPad;

// A request the setup frame sent to the main window (code, val1, val2).
struct SetupReq {
    int code, val1, val2;
    bool operator==(const SetupReq& o) const { return code == o.code && val1 == o.val1 && val2 == o.val2; }
};

// A row of a table of request sequences: what the case does on its fixture, and the requests that then follow.
template <typename Fixture> struct RequestSequence {
    const char* name;
    std::function<void(Fixture&)> act;
    std::vector<SetupReq> expected;
};

// A table of request sequences on a page fixture that has open() and zoneRequests(): each row opens the page,
// drops what the opening sent, acts and compares what followed.
template <typename Fixture>
class SequenceTest : public Fixture, public testing::WithParamInterface<RequestSequence<Fixture>>
{
protected:
    void runRow()
    {
        this->open();
        this->zoneRequests();
        this->GetParam().act(*this);
        EXPECT_EQ(this->zoneRequests(), this->GetParam().expected);
    }
};

// Names a parameterised case after its row's `name`.
struct RowName {
    template <typename Info> std::string operator()(const Info& i) const { return i.param.name; }
};

class SetupFixture : public MainFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    TSetupWnd* frame() const;
    TMsgWnd* msg() const;
    template <typename Page = TSetupPage> Page* page(int id) const { return qobject_cast<Page*>(frame()->page(id)); }

    // Shows the frame on a category (3, 8, 14, 23, 30), as the main menu's Setup entries do.
    void openSetup(int category = 3);
    // Opens setup on the page's category and clicks the page's menu button; returns the page.
    TSetupPage* openPage(int id);
    // The same, and the page must show.
    void openShown(int id);
    // Clicks one of the page's buttons (by the page's button(id)) and lets the click's handling run.
    template <typename Page> void clickButton(Page* page, int id)
    {
        page->button(id)->click();
        settle();
    }
    // A mouse drag on a cell grid from the middle of one cell to the middle of another.
    void dragCells(TCellGrid* grid, QPoint from, QPoint to);
    // Clicks a menu button of the frame (ids 0-36) as the mouse does.
    void clickMenu(int id);
    // A key pressed and released on the frame, as the main window posts the recorder's keys; the page's handling
    // and the Space it posts to a control have run when this returns.
    void key(int k);
    void keys(std::initializer_list<int> ks);
    // Lets posted events run.
    static void settle();

    // The visible keyboard's answer with `text` (OK) or Cancel; the message window's answer (0 OK, 1 CANCEL).
    void answerKeyboard(const QString& text, bool ok = true);
    void answerQuestion(int answer);

    // The requests the frame sent to the main window since the last call (code, val1, val2).
    using Req = SetupReq;
    std::vector<Req> takeRequests();
    // The same, only those whose code `keep` takes.
    std::vector<Req> takeRequestsIf(const std::function<bool(int code)>& keep);
    // The live picture's requests (start, end, cell).
    static bool isPreviewCode(int code);
    std::vector<int> takeCodes();

    // Waits until the settings-apply thread has run every request made so far.
    void waitRun();

    // The layer's capability records for this case (dalsim::setCaps: the encoder record and the output
    // resolutions), taken in as the device start takes them: the bridge's copy and the "AvcCaps" section of both
    // copies. Pages and option lists read them from then on. False when the layer refused them.
    bool setCaps(const dalsim::Caps& caps);

    template <typename T> T& edit(int idx) { return prop<T>(idx, 0); }
    template <typename T> T& live(int idx) { return prop<T>(idx, 1); }

    std::unique_ptr<QSignalSpy> m_requests;
};

// The network pages on the frame: the device start the shown main window runs (it registers the network notices)
// is over before a case starts.
class NetSetupFixture : public SetupFixture
{
protected:
    void SetUp() override;

    // Brings the activation back from a closed keyboard (the offscreen platform does not).
    void activate();
    static TVKeyboard* keyboard();
    static TVKeyNumboard* keypad();
    // Opens the page and waits for its own request `code`, 100 ms after show.
    void openAwaiting(int id, int code);
};
