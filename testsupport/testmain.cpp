// One main for every test binary: headless Qt application, then GoogleTest.
#include <QApplication>

#include <gtest/gtest.h>

// The sanitizers read these before main, so test discovery and the test runs alike see the suppressions.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" DVR_LSAN_SUPP ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

int main(int argc, char** argv)
{
    // the translations live in a static library: nothing else pulls them in
    Q_INIT_RESOURCE(recorder_lang);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
