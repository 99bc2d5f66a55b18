// Camera, privacy, audio, motion and text-input sections.
#include "app/tproperty.h"

#include "app/caps.h"

#include "app/props_caps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

} // namespace

// Fills the whole table, also past the device's camera count, since cameraRead copies entries from
// that tail. Names count from 1, so entry 0 is "CH 1"; snprintf cuts a name to the field and ends
// it with a null.
void makeCameraDefaults(CameraProp& cam)
{
    std::memset(&cam, 0, sizeof cam);
    for (int i = 0; i < kCameraEntries; ++i) std::snprintf(cam.cam[i].name, sizeof cam.cam[i].name, "CH %d", i + 1);
}

void makePrivacyDefaults(PrivacyProp& priv)
{
    std::memset(&priv, 0, sizeof priv);
}

// Takes the grid size from the encoder and sets sensitivity and mask in every entry. motionRead
// uses the result as its fallback.
void makeMotionDefaults(MotionProp& motion)
{
    const EncoderCaps enc = encoderCaps();
    // md_row counts the grid's rows (one mask each), md_col its columns (one bit each)
    motion.md_row = std::clamp(int(enc.md_row), 1, int(kMaskRows));
    // A mask row is one 32-bit word, so 32 columns is the most it can describe: a reported 40
    // becomes 32, and 0 becomes 1.
    motion.md_col = std::clamp(int(enc.md_col), 1, 32);
    for (int i = 0; i < kCameraEntries; ++i) {
        motion.cam[i].sens = 2;
        // Sets all mask rows, not just the first md_row, so rows outside the present grid also
        // hold set bits.
        for (uint32_t& m : motion.cam[i].mask) m = 0xFFFFFFFFu;
    }
}

int privacyRowsInUse()
{
    const EncoderCaps enc = encoderCaps();
    // The first input height picks the row count: 480 lines give the NTSC count, anything else the
    // full mask. This does not limit storage: privacyWrite and privacyRead go through all
    // kMaskRows rows.
    return enc.vin_yres[0] == 480 ? kPrivacyRowsNtsc : kMaskRows;
}

void TProperty::cameraDefaults()
{
    makeCameraDefaults(m_data.camera);
}

void TProperty::cameraWrite()
{
    const CameraProp& c = m_data.camera;
    const int n = bounded(m_data.devices.videos, kCameraEntries);
    beginSection("CAMERA");
    for (int i = 0; i < n; ++i) {
        setText(keyName("name", i), c.cam[i].name);
        setValue(keyName("disableOn", i), c.cam[i].disableOn);
        setValue(keyName("covertOn", i), c.cam[i].covertOn);
    }
    endGroup();
}

void TProperty::cameraRead()
{
    CameraProp& c = m_data.camera;
    // Needed in full, as names below n take their fallback from it and empty entries above n are
    // copied from it.
    CameraProp def;
    makeCameraDefaults(def);
    const int n = bounded(m_data.devices.videos, kCameraEntries);
    beginGroup(QStringLiteral("CAMERA"));
    for (int i = 0; i < n; ++i) {
        getText(keyName("name", i), c.cam[i].name, sizeof c.cam[i].name, def.cam[i].name);
        c.cam[i].disableOn = getBool(keyName("disableOn", i), false) ? 1 : 0;
        c.cam[i].covertOn = getBool(keyName("covertOn", i), false) ? 1 : 0;
    }
    endGroup();
    // cameras beyond the count are not stored; one never filled takes its defaults
    for (int i = n; i < kCameraEntries; ++i) {
        static const CameraEntry zero{};
        // An entry counts as never filled when all its bytes are zero. With 4 cameras, entries 4
        // and up are tested; one that holds a name or a flag from earlier is left as it is.
        if (std::memcmp(&c.cam[i], &zero, sizeof zero) == 0) c.cam[i] = def.cam[i];
    }
}

void TProperty::privacyDefaults()
{
    makePrivacyDefaults(m_data.privacy);
}

void TProperty::privacyWrite()
{
    const PrivacyProp& p = m_data.privacy;
    beginSection("PRIVATE");
    // Goes through every camera entry whatever the device's count. The mask is passed as unsigned,
    // so a row with its top bit set is stored as a positive number, which toUInt can read back.
    for (int i = 0; i < kCameraEntries; ++i)
        for (int r = 0; r < kMaskRows; ++r) setValue(keyName("mask", i, "", r), uint(p.mask[i][r]));
    endGroup();
}

void TProperty::privacyRead()
{
    PrivacyProp& p = m_data.privacy;
    beginGroup(QStringLiteral("PRIVATE"));
    // A missing key reads as 0, and so does text that is not a number, because toUInt returns 0
    // when it fails.
    for (int i = 0; i < kCameraEntries; ++i)
        for (int r = 0; r < kMaskRows; ++r) p.mask[i][r] = value(keyName("mask", i, "", r), 0u).toUInt();
    endGroup();
}

void TProperty::audioDefaults()
{
    AudioProp& a = m_data.audio;
    // Links each channel to the input of its own number, which is already the permutation
    // audioRead keeps.
    for (int i = 0; i < kAudioEntries; ++i) a.in[i] = i;
    a.out = 1;
}

void TProperty::audioWrite()
{
    const AudioProp& a = m_data.audio;
    const int n = bounded(m_data.devices.audios, kAudioEntries);
    beginSection("AUDIO");
    for (int i = 0; i < n; ++i) setValue(keyName("in", i), a.in[i]);
    setValue(QStringLiteral("out"), a.out);
    endGroup();
}

void TProperty::audioRead()
{
    AudioProp& a = m_data.audio;
    // Supplies the fallbacks below and also resets the links at and above n, which the loops do
    // not reach.
    audioDefaults();
    const int n = bounded(m_data.devices.audios, kAudioEntries);
    beginGroup(QStringLiteral("AUDIO"));
    // the links below n are a permutation of the inputs 0..n-1: a link outside them is the channel's own input, a
    // second holder of an input takes an unused one (its own first)
    bool used[kAudioEntries] = {};
    bool repair[kAudioEntries] = {};
    for (int i = 0; i < n; ++i) {
        // The result indexes used[], so it must lie in 0 to n-1. With no audio channels the loop
        // does not run, and the bound -1 is not used.
        const int in = getInt(keyName("in", i), a.in[i], 0, n - 1);
        a.in[i] = in;
        // The first channel to name an input keeps it; a later one is just marked here. Repairs
        // wait for a second pass so that they cannot take an input a later channel rightly holds.
        // With 3 channels stored as 1, 1, 0, channel 1 is marked and channel 2 keeps 0.
        repair[i] = used[in];
        used[in] = true;
    }
    for (int i = 0; i < n; ++i) {
        if (!repair[i]) continue;
        // a repeated input leaves one unused, so the search ends inside 0..n-1
        int in = i;
        // In that example channel 1 finds its own input 1 taken, then searches from 0 and lands on
        // 2, giving 1, 2, 0. Marking the input as used afterwards keeps the next repair from
        // choosing it too.
        if (used[in])
            for (in = 0; used[in];) ++in;
        a.in[i] = in;
        used[in] = true;
    }
    a.out = getInt("out", a.out, 0, n); // 0 all off, else the channel counted from 1
    endGroup();
}

void TProperty::motionDefaults()
{
    makeMotionDefaults(m_data.motion);
}

void TProperty::motionWrite()
{
    const MotionProp& m = m_data.motion;
    beginSection("MOTION");
    // The grid size is stored beside the masks, whose rows and bits have meaning only against it.
    setValue(QStringLiteral("md_row"), m.md_row);
    setValue(QStringLiteral("md_col"), m.md_col);
    for (int i = 0; i < kCameraEntries; ++i) {
        setValue(keyName("sens", i), m.cam[i].sens);
        for (int r = 0; r < kMaskRows; ++r) setValue(keyName("mask", i, "", r), uint(m.cam[i].mask[r]));
    }
    endGroup();
}

void TProperty::motionRead()
{
    MotionProp& m = m_data.motion;
    MotionProp def;
    makeMotionDefaults(def);
    beginGroup(QStringLiteral("MOTION"));
    // a grid size outside the masks reads as the device's
    m.md_row = getInt("md_row", def.md_row, 1, kMaskRows);
    m.md_col = getInt("md_col", def.md_col, 1, 32);
    for (int i = 0; i < kCameraEntries; ++i) {
        m.cam[i].sens = getInt(keyName("sens", i), def.cam[i].sens, 0, 2);
        // A missing mask key reads as all bits set, the default, whereas a stored text that is not
        // a number reads as 0.
        for (int r = 0; r < kMaskRows; ++r)
            m.cam[i].mask[r] = value(keyName("mask", i, "", r), uint(def.cam[i].mask[r])).toUInt();
    }
    endGroup();
}

void TProperty::posDefaults()
{
    PosProp& p = m_data.pos;
    std::memset(&p, 0, sizeof p);
    // Input 0 gets channel 1 and so on, because channel 0 means off.
    for (int k = 0; k < kPosInputs; ++k) p.s[k].channel = k + 1;
    p.overlaypos = 0;
    p.overlaytime = 5;
}

void TProperty::posWrite()
{
    const PosProp& p = m_data.pos;
    beginSection("POS");
    for (int k = 0; k < kPosInputs; ++k) {
        const PosInput& s = p.s[k];
        // Keys are written in the indexed form, such as "s[0].channel". A bare "channel" key must
        // not be added to this section: posRead takes it as the sign of the older form.
        setValue(indexedKey("s[", k, "].channel"), s.channel);
        setValue(indexedKey("s[", k, "].baudrate"), s.baudrate);
        setValue(indexedKey("s[", k, "].morelines"), s.morelines);
        setText(indexedKey("s[", k, "].ta_start"), s.ta_start);
        setText(indexedKey("s[", k, "].ta_end"), s.ta_end);
        setText(indexedKey("s[", k, "].ignore"), s.ignore);
        setText(indexedKey("s[", k, "].ignore2"), s.ignore2);
        setText(indexedKey("s[", k, "].ignore3"), s.ignore3);
        setText(indexedKey("s[", k, "].ignore4"), s.ignore4);
    }
    setValue(QStringLiteral("overlaypos"), p.overlaypos);
    setValue(QStringLiteral("overlaytime"), p.overlaytime);
    endGroup();
}

namespace
{

// Reads one input's keys; prefix is "s[k]." for the current form and empty for the older single-input form.
void readPosInput(TProperty* t, PosInput& s, const QString& prefix)
{
    // The reads below use the current fields as fallbacks for the numbers, so the caller must have
    // filled s first. With prefix "s[1]." the name "baudrate" becomes "s[1].baudrate"; with an
    // empty prefix it stays "baudrate".
    auto key = [&](const char* name) { return prefix + QLatin1String(name); };
    s.channel = t->getInt(key("channel"), s.channel, 0, kCameraEntries); // 0 off, else the camera counted from 1
    s.baudrate = t->getInt(key("baudrate"), s.baudrate, 0, 5);
    s.morelines = t->getInt(key("morelines"), s.morelines, 0, 4);
    t->getText(key("ta_start"), s.ta_start, sizeof s.ta_start);
    t->getText(key("ta_end"), s.ta_end, sizeof s.ta_end);
    t->getText(key("ignore"), s.ignore, sizeof s.ignore);
    t->getText(key("ignore2"), s.ignore2, sizeof s.ignore2);
    t->getText(key("ignore3"), s.ignore3, sizeof s.ignore3);
    t->getText(key("ignore4"), s.ignore4, sizeof s.ignore4);
}

} // namespace

void TProperty::posRead()
{
    PosProp& p = m_data.pos;
    // Gives readPosInput its fallbacks. With the older form, which fills input 0 alone, the other
    // inputs keep these defaults.
    posDefaults();
    beginGroup(QStringLiteral("POS"));
    p.overlaypos = getInt("overlaypos", p.overlaypos, 0, 3);
    p.overlaytime = getInt("overlaytime", p.overlaytime, 0, 11);
    // The -1 marks an absent key. It lies outside the valid channels, so even a stored 0, meaning
    // off, selects the older form.
    if (getInt("channel", -1) == -1) {
        for (int k = 0; k < kPosInputs; ++k) readPosInput(this, p.s[k], indexedKey("s[", k, "]."));
    } else {
        // the older single-input form; the next write stores the current one
        readPosInput(this, p.s[0], QByteArray());
    }
    endGroup();
}
