/*
 * Loads a small test library through the Windows-style calls and checks path rules, reference
 * counts and lookup of entry points. The fixture installs the library in the sandbox's module
 * folder, which stands for the caller's own folder. The library counts its unload and load steps,
 * and the tests read those counters through a pointer fetched from the library itself. Each
 * successful load is matched by a free, so that counts don't carry over into the next case.
 */
#include "win/loader.h"
#include "pcsandbox.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{

using AnswerFn = int (*)();
using CountsFn = void (*)(int*, int*);

// an address in the test program itself
void here() {}

class Loader : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        // The file ends in .so, while the tests ask for .dll or .ocx.
        ASSERT_TRUE(installFile(QStringLiteral(WIN_TESTLIB), QStringLiteral("WinTestLib.so")));
    }
};

} // namespace

TEST_F(Loader, FullPathInTheCallersFolderLoadsWithDllNamingSo)
{
    const std::u16string path = modulePath(QStringLiteral("WinTestLib.dll"));
    HMODULE m = LoadLibraryW(path.c_str());
    ASSERT_NE(m, nullptr);
    auto answer = reinterpret_cast<AnswerFn>(GetProcAddress(m, "WinTest_Answer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(m, "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    char16_t name[260];
    EXPECT_GT(GetModuleFileNameW(m, name, 260), 0u);
    // The reported name is that of the file really loaded, not the .dll name that was asked for.
    EXPECT_EQ(std::u16string(name), modulePath(QStringLiteral("WinTestLib.so")));
    EXPECT_TRUE(FreeLibrary(m));
}

TEST_F(Loader, WindowsSeparatorsAndOcxAreAccepted)
{
    std::u16string path = modulePath(QStringLiteral("WinTestLib.ocx"));
    HMODULE m = LoadLibraryW(path.c_str());
    ASSERT_NE(m, nullptr);
    FreeLibrary(m);
}

TEST_F(Loader, BareNamesAndOtherFoldersAreRefused)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::copy(QStringLiteral(WIN_TESTLIB), elsewhere.path() + QStringLiteral("/WinTestLib.so")));
    const std::u16string outside = (elsewhere.path() + QStringLiteral("/WinTestLib.dll")).toStdU16String();
    // Climbs out of the module folder and back in by its name, "module", so it ends at the
    // installed library.
    const std::u16string dotdot = modulePath(QStringLiteral("../module/WinTestLib.dll"));
    // "sub/.." cancels out and the second ".." leaves the module folder, so this ends in its
    // parent.
    const std::u16string sneaky = modulePath(QStringLiteral("sub/../../WinTestLib.dll"));
    struct {
        const char* name;
        std::u16string path;
    } const refused[] = {
        {"bare name", u"WinTestLib.dll"},
        {"relative", u".\\WinTestLib.dll"},
        {"other folder", outside},
        {"up and out", sneaky},
    };
    for (const auto& r : refused) {
        // Clears the error first, so a non-zero value afterwards must come from this load and not
        // from an earlier row.
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(r.path.c_str()), nullptr) << r.name;
        EXPECT_NE(GetLastError(), 0u) << r.name;
    }
    // a path that only passes through another folder but names the caller's own is fine
    HMODULE m = LoadLibraryW(dotdot.c_str());
    EXPECT_NE(m, nullptr);
    FreeLibrary(m);
    EXPECT_EQ(LoadLibraryW(modulePath(QStringLiteral("Missing.dll")).c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(Loader, LastFreeRunsTheUnloadStepsAndAReloadTheLoadSteps)
{
    const std::u16string path = modulePath(QStringLiteral("WinTestLib.dll"));
    HMODULE first = LoadLibraryW(path.c_str());
    HMODULE second = LoadLibraryW(path.c_str());
    // Loading twice gives the same handle with a count of two; each load needs its own free.
    ASSERT_EQ(first, second);
    auto counts = reinterpret_cast<CountsFn>(GetProcAddress(first, "WinTest_Counts"));
    ASSERT_NE(counts, nullptr);
    int unloads = -1, loads = -1;
    FreeLibrary(first);
    counts(&unloads, &loads);
    // The first free only lowers the count from two to one, so the unload step has not run.
    EXPECT_EQ(unloads, 0);
    FreeLibrary(second);
    // still mapped: the entry point stays callable
    counts(&unloads, &loads);
    EXPECT_EQ(unloads, 1);
    // The very first load does not call the load step; only a load after a full unload does.
    EXPECT_EQ(loads, 0);
    // The count is already zero, so one more free fails.
    EXPECT_FALSE(FreeLibrary(second));
    HMODULE again = LoadLibraryW(path.c_str());
    ASSERT_NE(again, nullptr);
    counts(&unloads, &loads);
    EXPECT_EQ(loads, 1);
    FreeLibrary(again);
}

TEST_F(Loader, BinderFillsByNameAndReportsMissing)
{
    HMODULE m = win::loadBeside(reinterpret_cast<const void*>(&here), u"WinTestLib.dll");
    ASSERT_NE(m, nullptr);
    AnswerFn answer = nullptr;
    CountsFn counts = nullptr;
    // Starts as a non-null dummy, so the null check below proves that the binder overwrote it.
    AnswerFn missing = reinterpret_cast<AnswerFn>(1);
    const auto absent =
        win::bindProcs(m, {win::procEntry("WinTest_Answer", answer), win::procEntry("WinTest_Counts", counts),
                           win::procEntry("WinTest_Missing", missing)});
    EXPECT_EQ(absent, std::vector<std::string>{"WinTest_Missing"});
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(missing, nullptr);
    FreeLibrary(m);
    answer = reinterpret_cast<AnswerFn>(1);
    // With a null module every entry is reported missing and its pointer is cleared, so a stale
    // address can't be called.
    EXPECT_EQ(win::bindProcs(nullptr, {win::procEntry("WinTest_Answer", answer)}).size(), 1u);
    EXPECT_EQ(answer, nullptr);
}

TEST_F(Loader, OverlongPathIsRefused)
{
    // The file name alone has 280 + 4 = 284 characters. The error must be the length one, not the
    // not-found error that a short missing name gives.
    const std::u16string path = modulePath(QString(280, QLatin1Char('a')) + QStringLiteral(".dll"));
    EXPECT_EQ(LoadLibraryW(path.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);
}
