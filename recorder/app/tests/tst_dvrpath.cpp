/*
 * Checks that dvrPath puts a device path under the sandbox root and returns it unchanged without
 * DVR_ROOT.
 */
#include "root/dvrpath.h"

#include "sandbox.h"

namespace
{

class DvrPathTest : public SandboxTest
{
};

TEST_F(DvrPathTest, MapsUnderTheRoot)
{
    EXPECT_EQ(dvrPath("/dvr/SYSTEM.log"), m_root.path() + "/dvr/SYSTEM.log");
}

TEST(DvrPath, NoRootLeavesThePath)
{
    qunsetenv("DVR_ROOT");
    EXPECT_EQ(dvrPath("/dvr/SYSTEM.log"), QString("/dvr/SYSTEM.log"));
}

} // namespace
