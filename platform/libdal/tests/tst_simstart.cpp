// The simulated layer's start-up side: the bounded journal, the board's name and the disk mount report.
#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include "simfixture.h"

#include <atomic>
#include <cstring>

namespace
{

using SimStartTest = SimTest;

TEST_F(SimStartTest, JournalKeepsTheNewestCalls)
{
    for (size_t i = 0; i < dalsim::kJournalLimit + 10; ++i) DalIoTestLed(int(i));
    const std::vector<dalsim::Call> j = dalsim::journal();
    ASSERT_EQ(j.size(), dalsim::kJournalLimit);
    EXPECT_EQ(j.front().args, "10");
    EXPECT_EQ(j.back().args, std::to_string(dalsim::kJournalLimit + 9));
}

std::atomic<int> g_mounts{0};
int countMount(void*, int type, int, int, const char*)
{
    if (type == CBT_ENC_SD_MOUNT) ++g_mounts;
    return 0;
}

TEST_F(SimStartTest, MountReportedOnceStartedAndBoardNamed)
{
    dalsim::setBoardName("Acme-8");
    BoardCaps board{};
    DalGetCaps(&board, nullptr, nullptr);
    EXPECT_STREQ(board.board, "Acme-8");

    g_mounts = 0;
    dalsim::setTickInterval(3600 * 1000);
    DalInit();
    DalEncrSetCb(nullptr, countMount, nullptr);
    DalEncrMountSd(); // not started: nothing to report yet
    EXPECT_EQ(g_mounts, 0);
    DalStart();
    EXPECT_EQ(DalEncrMountSd(), 0);
    EXPECT_EQ(g_mounts, 1); // reported before the call returned
    DalStop();
}

} // namespace
