#include "main/tmain.h"

#include "dvrfixture.h"

#include <QEventLoop>
#include <QTimer>

namespace
{

class TMainTest : public DvrFixture
{
};

TEST_F(TMainTest, ShutdownEndsTheEventLoop)
{
    TMain main(nullptr, 14, QSize(640, 360));
    EXPECT_EQ(main.m_id, 14);
    EXPECT_EQ(main.size(), QSize(640, 360));
    EXPECT_EQ(main.m_exitUpgrade, 0);
    EXPECT_EQ(main.m_exitPowerOff, 0);
    QEventLoop loop;
    QTimer::singleShot(0, &main, &TMain::sl_shutdown);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    guard.start(5000);
    EXPECT_EQ(loop.exec(), 0);
}

} // namespace
