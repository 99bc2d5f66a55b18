/*
 * Checks the queue's merging rules by pushing hand-built records and comparing the waiting kinds
 * and values in arrival order. The helpers build division records and connector requests, and
 * kinds turns a snapshot into plain pairs, so the tests compare contents without taking ownership.
 * A pushed record belongs to the queue; only a popped one has to be freed by the test.
 */
#include "display/search/workqueue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

WorkCommand* division(int d)
{
    auto* c = WorkCommand::make(CmdChangeDivision, d);
    c->payload = new char16_t[4]{u'x', 0, 0, 0}; // a payload freed as an array
    return c;
}

WorkCommand* request(int type)
{
    VQCommand v{};
    v.type = type;
    return WorkCommand::request(v);
}

std::vector<std::pair<int, int>> kinds(const WorkCommandQueue& q)
{
    std::vector<std::pair<int, int>> out;
    for (const WorkCommand& c : q.snapshot()) out.emplace_back(c.kind, c.value);
    return out;
}

} // namespace

// 9 drops 4 and then 16 drops 9, each going to the back, so the request pushed second ends up
// first.
TEST(WorkQueueTest, DivisionRecordsCoalesceToTheLastAndRequestsKeepTheirPlace)
{
    WorkCommandQueue q;
    q.pushCommand(division(4));
    q.pushCommand(request(VQ_Goto));
    q.pushCommand(division(9));
    q.pushCommand(division(16));
    EXPECT_EQ(kinds(q), (std::vector<std::pair<int, int>>{{CmdConnector, VQ_Goto}, {CmdChangeDivision, 16}}));
}

TEST(WorkQueueTest, ChannelRecordReplacesTheWaitingOneBehindARequest)
{
    WorkCommandQueue q;
    q.pushCommand(request(VQ_RecordTime));
    q.pushCommand(WorkCommand::make(CmdChangeChannel, 2));
    q.pushCommand(WorkCommand::make(CmdChangeMode, 254));
    q.pushCommand(WorkCommand::make(CmdChangeChannel, 5));
    EXPECT_EQ(kinds(q), (std::vector<std::pair<int, int>>{
                            {CmdConnector, VQ_RecordTime}, {CmdChangeMode, 254}, {CmdChangeChannel, 5}}));
    WorkCommand* first = q.popCommand();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, CmdConnector);
    // popCommand handed this record over; the other two are freed by the queue's destructor.
    freeCommand(first);
}

TEST(WorkQueueTest, ReadyTextAndRequestsAreNeverMergedAndNullIsIgnored)
{
    WorkCommandQueue q;
    q.pushCommand(nullptr);
    EXPECT_EQ(q.size(), 0u);
    q.pushCommand(WorkCommand::make(CmdReady));
    q.pushCommand(WorkCommand::make(CmdReady));
    auto* text = WorkCommand::make(CmdText);
    text->payload = new char16_t[2]{u'a', 0};
    q.pushCommand(text);
    q.pushCommand(request(VQ_Pause));
    q.pushCommand(request(VQ_Pause));
    // Two ready records, one text and two equal requests: none of these kinds coalesce.
    EXPECT_EQ(q.size(), 5u);
    q.clearCommands();
    EXPECT_EQ(q.size(), 0u);
    EXPECT_EQ(q.popCommand(), nullptr);
}
