// The pane's parts until they are built: a plain division and channel change, no calendar and no time line.
#include "display/search/caxpanesearch.h"

namespace
{

class PlainCommands : public IPaneCommands
{
public:
    explicit PlainCommands(CAxPaneSearch& pane) : m_pane(pane) {}
    void ChangeDivision(int division, int start, bool) override
    {
        if (division <= 0) return;
        m_pane.m_division = division;
        // A negative start leaves the page to the pane; here that means channel 0.
        m_pane.m_firstChannel = static_cast<uint16_t>(start < 0 ? 0 : start);
        uint32_t mask = 0;
        const int first = m_pane.m_firstChannel;
        // Division 2 shows one channel and division 3 shows four; other divisions show that many.
        // Division 3 from channel 4 ends at 7 and gives mask 0xF0. The i < 32 test keeps the shift
        // inside the 32-bit mask.
        const int last = division == 2 ? first : division == 3 ? first + 3 : first + division - 1;
        for (int i = first; i <= last && i < m_pane.m_maxDivision && i < 32; ++i) mask |= 1u << i;
        m_pane.m_visibleMask = mask;
        m_pane.LayoutDisplays(mask);
    }
    bool SelectChannel(int channel) override
    {
        m_pane.setCurrentChannel(channel);
        return true;
    }
    void SetAudioChannel(int, bool) override {}
    void OnCommand(int) override {}
    void OnNamedEvent(const char16_t*, const char16_t*) override {}
    bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) override { return false; }

private:
    CAxPaneSearch& m_pane;
};

} // namespace

std::unique_ptr<IPaneCommands> makePaneCommands(CAxPaneSearch& pane)
{
    return std::make_unique<PlainCommands>(pane);
}

std::unique_ptr<ICalendar> makeCalendar(CAxPaneSearch&, QWidget*)
{
    // Null means there is no calendar, so users of the pointer have to test it first, as
    // fileExport does.
    return nullptr;
}

std::unique_ptr<ITimeline> makeTimeline(CAxPaneSearch&, QWidget*)
{
    return nullptr;
}
