// The PC skin the build draws: every key the live pane reads, every bitmap it names, the logo.
#include "display/cbuttonctrl2.h"
#include "display/cpictureex.h"
#include "display/displayres.h"
#include "win/profile.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace
{

// Checks the PC skin on disk against what the display code expects: keys in the ini files, bitmaps
// of the live pane, preset button pictures and the logo. pc() turns a name into a path under the
// PC folder, and hasKey() builds on it to ask whether an ini section holds a key. The tests are
// independent and mostly read files straight from that folder. The preset button test is the
// exception: it redirects the shared display library to the folder and has to put it back.
QString pc(const QString& name)
{
    // DVR_PC_DIR must expand to a string literal, since it is joined to "/" at compile time.
    return QStringLiteral(DVR_PC_DIR "/") + name;
}

bool hasKey(const QString& file, const char16_t* section, const QString& key)
{
    char16_t buf[64]{};
    const std::u16string k = key.toStdU16String(), f = pc(file).toStdU16String();
    // The lookup returns the default when the file, section or key is absent, so a default no real
    // value would equal marks absence. A key with an empty value therefore still counts as
    // present, and a value cut to 63 characters does too.
    GetPrivateProfileStringW(section, k.c_str(), u"\x01missing", buf, 64, f.c_str());
    return std::u16string(buf) != u"\x01missing";
}

TEST(PcSkin, ImageIniHoldsEveryLivePaneKey)
{
    // The list grows to 109 names: 15 here, 40 for the buttons and readouts, 40 for the channels
    // and 14 for the divisions. Both image ini files must hold them all.
    QStringList keys = {"LIVE_MAIN_CX",           "LIVE_MAIN_CY",        "LIVE_MAIN_CONTROL_CX", "LIVE_MAIN_CONTROL_CY",
                        "LIVE_MAIN_CONTROL_BG_Y", "LIVE_MAIN_TIME_BG_Y", "LIVE_SCREEN_X",        "LIVE_SCREEN_Y",
                        "LIVE_MAIN_CI_X",         "LIVE_MAIN_CI_Y",      "LIVE_MAIN_CI_CX",      "LIVE_MAIN_CI_CY",
                        "LIVE_MAIN_VERSION_X",    "LIVE_MAIN_VERSION_Y", "LIVE_DIVISION"};
    for (const char* b : {"SEARCH",     "LIVE",      "SETUP",        "REBOOT",       "PTZPRESET",
                          "TILT_UP",    "TILT_DOWN", "PAN_LEFT",     "PAN_RIGHT",    "ZOOM_WIDE",
                          "ZOOM_TELE",  "PAUSE",     "SAVE",         "PRINT",        "SWITCH",
                          "FULLSCREEN", "EXIT",      "DISPLAY_DATE", "DISPLAY_TIME", "DISPLAY_PLAYTIME"})
        keys << QStringLiteral("LIVE_MAIN_%1_X").arg(QLatin1String(b))
             << QStringLiteral("LIVE_MAIN_%1_Y").arg(QLatin1String(b));
    for (int c = 1; c <= 20; ++c)
        keys << QStringLiteral("LIVE_CHANNEL_%1_X").arg(c) << QStringLiteral("LIVE_CHANNEL_%1_Y").arg(c);
    for (int n : {1, 4, 6, 8, 9, 16, 20})
        keys << QStringLiteral("LIVE_DIVISION_%1_X").arg(n) << QStringLiteral("LIVE_DIVISION_%1_Y").arg(n);
    for (const char* file : {"Oxwyn.Image.ini", "Oxwyn.Image.q7c.ini"})
        for (const QString& k : keys)
            EXPECT_TRUE(hasKey(QString::fromLatin1(file), u"LIVE_MAIN_POSITION", k)) << file << " " << k.toStdString();
    EXPECT_TRUE(
        hasKey(QStringLiteral("Oxwyn.Image.ini"), u"SEARCH_MAIN_IMAGE", QStringLiteral("SEARCH_MAIN_DISPLAY_LOGO")));
    // The default of 0 differs from the expected value, so a missing key fails too. The value has
    // its top bit set and must be compared as unsigned.
    EXPECT_EQ(GetPrivateProfileIntW(u"LIVE_MAIN_POSITION", u"LIVE_DIVISION", 0,
                                    pc("Oxwyn.Image.ini").toStdU16String().c_str()),
              0x810881A9u);
}

TEST(PcSkin, TextColourAndConfigurationKeys)
{
    for (const char* k : {"date_font_h", "time_font_h", "play_time_font_h"})
        EXPECT_TRUE(hasKey(QStringLiteral("Oxwyn.Display.ini"), u"TIMER", QLatin1String(k))) << k;
    for (const char* c : {"color_bg", "date_color_txt", "time_color_txt", "time_color_bg"})
        for (const char* s : {"_r", "_g", "_b"})
            EXPECT_TRUE(hasKey(QStringLiteral("Oxwyn.Display.ini"), u"TIMER", QLatin1String(c) + QLatin1String(s)))
                << c << s;
    // Only the _r key of each colour is looked up here, unlike the TIMER colours above, which are
    // checked for all three parts.
    for (const char* c : {"search_channel", "search_channel_name", "cal_reg", "cal_blr", "cal_mrk", "cal_sel",
                          "cal_sat", "cal_sun", "cal_bck", "cal_title", "cal_title_Text"})
        EXPECT_TRUE(hasKey(QStringLiteral("Oxwyn.Display.ini"), u"COLOR", QLatin1String(c) + QLatin1String("_r"))) << c;
    for (int c = 1; c <= 20; ++c)
        EXPECT_TRUE(hasKey(QStringLiteral("Oxwyn.String.ini"), u"CHANNEL", QStringLiteral("CHANNEL_%1").arg(c)));
    EXPECT_TRUE(hasKey(QStringLiteral("Oxwyn.String.ini"), u"LIVE_MAIN_STRING", QStringLiteral("LIVE_MAIN_SAVE")));
    EXPECT_EQ(GetPrivateProfileIntW(u"SERVER", u"ServerType", 0, pc("Oxwyn.Config.ini").toStdU16String().c_str()), 2u);
    // The key must match the ini file's spelling letter for letter, otherwise the default 0 comes
    // back instead of 10.
    EXPECT_EQ(GetPrivateProfileIntW(u"Option", u"SwtichingTime", 0, pc("Oxwyn.Config.ini").toStdU16String().c_str()),
              10u);
}

TEST(PcSkin, EveryBitmapOfTheLivePaneIsThere)
{
    const QString res = QStringLiteral("res/Oxwyn.Live.Display/%1.png");
    std::vector<std::pair<int, int>> strips; // id, frames
    for (int id : {13020, 13021, 13022, 13034, 13039, 13040, 13041, 13042, 13043, 13044, 13045, 13046, 13047, 13052,
                   13053, 13054, 13055})
        strips.emplace_back(id, 7);
    // The id is the base plus the division, so the 16-way button is 13216; channel 20 below is
    // likewise 13120, with 12 frames instead of 7.
    for (int n : {1, 4, 6, 8, 9, 16, 20}) strips.emplace_back(13200 + n, 7);
    for (int c = 1; c <= 20; ++c) strips.emplace_back(13100 + c, 12);
    for (auto [id, frames] : strips) {
        const QImage img(pc(res.arg(id)));
        // This has to stop the test: a null image has width 0, and 0 % frames is 0, so the width
        // check would pass for a missing file.
        ASSERT_FALSE(img.isNull()) << id;
        // Frames lie side by side at equal width: with 7 frames a width of 224 gives 32 each,
        // while 225 leaves a remainder and fails.
        EXPECT_EQ(img.width() % frames, 0) << id;
    }
    for (int id : {13010, 13011, 13012, 13013, 13014, 13015, 13016, 13017, 13048, 13049, 13050,
                   13051, 12037, 13000, 13001, 13002, 13003, 13004, 13005, 13006, 13007, 13008})
        EXPECT_FALSE(QImage(pc(res.arg(id))).isNull()) << id;
}

TEST(PcSkin, PresetButtonsFindTheirLooksByCaption)
{
    DisplayLibrary& lib = displayLibrary();
    // The library is shared by reference, so a full copy is kept and written back at the end for
    // whatever runs later in this process.
    const DisplayLibrary saved = lib;
    lib.moduleFolder = QStringLiteral(DVR_PC_DIR).toStdU16String();
    lib.resourceFolder = u"res/Oxwyn.Live.Display";
    for (const char* caption :
         {"PRE0", "PRE9", "PRESETCLEAR", "CLEARALL", "PRESETGO", "PRESETTOUR_N", "PRESETTOUR_A", "PRESETS"}) {
        CButtonCtrl2 b(QString::fromLatin1(caption), nullptr);
        // EXPECT rather than ASSERT lets the loop go on to the restore below; an early return
        // would leave the changed folders in place.
        EXPECT_TRUE(b.loadBitmaps()) << caption;
        EXPECT_EQ(b.size(), QSize(32, 28)) << caption;
    }
    EXPECT_EQ(QImage(pc(QStringLiteral("res/Oxwyn.Live.Display/13301.png"))).size(), QSize(120, 201));
    lib = saved;
}

TEST(PcSkin, TheLogoIsAnAnimatedGif)
{
    CPictureEx logo;
    // The checks below read frame 0, so the test ends here if the file does not load.
    ASSERT_TRUE(logo.Load(pc(QStringLiteral("ciLogo.gif"))));
    EXPECT_GT(logo.frameCount(), 1);
    EXPECT_EQ(logo.pictureSize(), QSize(150, 61));
    // The bound is strict: a delay of 4 fails and 5 passes.
    EXPECT_GT(logo.frame(0).delay, 4);
}

} // namespace
