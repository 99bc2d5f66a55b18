/*
 * Exercises the wire library from single frame heads up to a live server. The early tests encode a
 * value, decode it again and damage the bytes to see them refused, for message bodies and set-up
 * packets alike. The last test runs a server on its own thread, lets a handler queue hundreds of
 * frames for one request, and has the client rebuild the expected bodies from the frame index.
 * Flood's static builders serve both sides, so sender and check agree on sizes and contents.
 */
#include "wire/client.h"
#include "wire/codec.h"
#include "wire/frame.h"
#include "wire/messages.h"
#include "wire/server.h"
#include "wire/setup.h"
#include "wire/timefmt.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using namespace wire;

namespace
{

// Lays out the eight-byte frame head by hand, most significant byte first, so the tests do not
// depend on the encoder: type 3 with length 10 ends as 0, 3, 0, 0, 0, 10.
std::vector<uint8_t> head(uint8_t magic, uint8_t version, uint16_t type, uint32_t length)
{
    return {magic,
            version,
            uint8_t(type >> 8),
            uint8_t(type),
            uint8_t(length >> 24),
            uint8_t(length >> 16),
            uint8_t(length >> 8),
            uint8_t(length)};
}

struct HeadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ok;
    const char* why;
};

class FrameHead : public testing::TestWithParam<HeadCase>
{
};

TEST_P(FrameHead, Decodes)
{
    const HeadCase& c = GetParam();
    Head h;
    std::string why;
    EXPECT_EQ(decodeHead(c.bytes.data(), h, &why), c.ok);
    EXPECT_EQ(why, c.why);
}

// kMaxBody itself passes and one more byte fails, so the limit is inclusive. Each refused row
// spoils one field alone, which ties the expected text to that check.
const HeadCase kHeads[] = {
    {"Request", head(kMagic, kVersion, 3, 10), true, ""},
    {"LargestBody", head(kMagic, kVersion, 6, kMaxBody), true, ""},
    {"Oversize", head(kMagic, kVersion, 6, kMaxBody + 1), false, "oversize frame"},
    {"BadMagic", head(0x58, kVersion, 3, 0), false, "bad magic"},
    {"OtherVersion", head(kMagic, 2, 3, 0), false, "unsupported version"},
    {"TypeZero", head(kMagic, kVersion, 0, 0), false, "unknown frame type"},
    {"TypeAfterLast", head(kMagic, kVersion, kLastType + 1, 0), false, "unknown frame type"},
};
INSTANTIATE_TEST_SUITE_P(Wire, FrameHead, testing::ValuesIn(kHeads),
                         [](const testing::TestParamInfo<HeadCase>& i) { return i.param.name; });

TEST(FrameDecoder, CutsFramesFromAStreamFedByteByByte)
{
    Request req{7, "ServerList", false, ""};
    std::vector<uint8_t> stream = encodeFrame(Type::Request, encode(req));
    const std::vector<uint8_t> second = encodeFrame(Type::Bye, {});
    stream.insert(stream.end(), second.begin(), second.end());
    FrameDecoder d;
    std::vector<Frame> got;
    // Feeding single bytes makes both head and body arrive in pieces; the inner loop takes out a
    // frame as soon as its last byte is in.
    for (uint8_t b : stream) {
        d.feed(&b, 1);
        Frame f;
        while (d.next(f) == FrameDecoder::Status::Frame) got.push_back(f);
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, Type::Request);
    Request back;
    ASSERT_TRUE(decode(got[0].body, back));
    EXPECT_EQ(back.seq, 7u);
    EXPECT_EQ(back.name, "ServerList");
    EXPECT_EQ(got[1].type, Type::Bye);
    EXPECT_EQ(d.pending(), 0u);
}

TEST(FrameDecoder, StaysInErrorAfterABadHead)
{
    FrameDecoder d;
    const auto bad = head(kMagic, kVersion, 99, 0);
    d.feed(bad.data(), bad.size());
    Frame f;
    EXPECT_EQ(d.next(f), FrameDecoder::Status::Error);
    // Even a valid frame must not clear the error: after a bad head there is no telling where the
    // next frame starts.
    const auto good = encodeFrame(Type::Bye, {});
    d.feed(good.data(), good.size());
    EXPECT_EQ(d.next(f), FrameDecoder::Status::Error);
    EXPECT_EQ(d.error(), "unknown frame type");
}

TEST(Messages, RoundTripAndRefuseShortOrLongBodies)
{
    Answer a{3, "Control", kSuccess, "<Control/>"};
    std::vector<uint8_t> body = encode(a);
    Answer b;
    ASSERT_TRUE(decode(body, b));
    EXPECT_EQ(b.xml, "<Control/>");
    EXPECT_EQ(b.result, "Success");
    body.pop_back();
    EXPECT_FALSE(decode(body, b));
    body = encode(a);
    body.push_back(0);
    EXPECT_FALSE(decode(body, b));
    // a string length beyond the body
    std::vector<uint8_t> liar = Writer().u32(1).u32(0xFFFFFFF0u).take();
    EXPECT_FALSE(decode(liar, b));
}

TEST(Messages, VideoKeepsHeaderAndData)
{
    Media m;
    m.ch = {0, 3, 3, 2};
    m.video.time = fileTimeFromWallMs(wallMs({2026, 12, 17, 10, 0, 1, 500}));
    m.video.width = 352;
    m.video.height = 240;
    m.data = {0xFF, 0xD8, 0xFF, 0xD9};
    const auto body = encodeVideo(m);
    Media back;
    ASSERT_TRUE(decodeVideo(body, back));
    EXPECT_EQ(back.ch.session, 3);
    EXPECT_EQ(back.ch.flags, 2u);
    EXPECT_EQ(back.video.time, m.video.time);
    EXPECT_EQ(back.video.width, 352);
    // The test never sets compress, so JPEG is expected here without being asked for.
    EXPECT_EQ(back.video.compress, kCompressJpeg);
    EXPECT_EQ(back.data, m.data);
    EXPECT_FALSE(wellFormed(Type::Video, std::vector<uint8_t>(body.begin(), body.begin() + 20)));
    EXPECT_FALSE(wellFormed(Type::Bye, {1}));
}

TEST(SetupPackets, BigEndianHeadAndPayload)
{
    const auto payload = setup::Payload().u32(39).i32(-1).u32(0x01020304).data();
    const auto p = setup::makePacket(0x613, payload);
    // Three 32-bit words make 12 bytes of payload behind an 8-byte head; byte 7 counts the payload
    // alone, hence 12 and not 20.
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[2], 0x06);
    EXPECT_EQ(p[3], 0x13);
    EXPECT_EQ(p[7], 12);
    EXPECT_EQ(p[8 + 3], 39);
    EXPECT_EQ(p[12], 0xFF);
    EXPECT_EQ(p[16], 0x01);
    uint16_t cmd = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(setup::parsePacket(p, cmd, back));
    EXPECT_EQ(cmd, 0x613);
    EXPECT_EQ(back, payload);
    auto cut = p;
    cut.pop_back();
    EXPECT_FALSE(setup::parsePacket(cut, cmd, back));
    uint32_t v = 0;
    // Offset 8 is the last one with four bytes left in a 12-byte payload; offset 9 would need a
    // thirteenth.
    EXPECT_TRUE(setup::replyU32(payload, 8, v));
    EXPECT_EQ(v, 0x01020304u);
    EXPECT_FALSE(setup::replyU32(payload, 9, v));
}

TEST(Times, JulianFileTimeAndTextAgree)
{
    // Julian days begin at noon, so a whole number falls on 12:00.
    EXPECT_EQ(wallMsFromJulian(2451545.0), wallMs({2000, 1, 1, 12, 0, 0, 0}));
    const WallTime t{2024, 2, 29, 13, 5, 9, 250};
    const int64_t ms = wallMs(t);
    // A double of this size moves in steps of about 40 microseconds when it counts days, fine
    // enough to get the millisecond back exactly.
    EXPECT_EQ(wallMsFromJulian(julianFromWallMs(ms)), ms);
    EXPECT_EQ(wallMsFromFileTime(fileTimeFromWallMs(ms)), ms);
    EXPECT_EQ(timeText(wallFromMs(ms), true), "2024-02-29 13:05:09.250");
    WallTime p;
    ASSERT_TRUE(parseTimeText("2024-02-29 13:05:09.250", p));
    EXPECT_EQ(wallMs(p), ms);
    EXPECT_TRUE(parseTimeText("2024-02-29", p));
    EXPECT_FALSE(parseTimeText("2023-02-29 00:00:00", p));
    EXPECT_FALSE(parseTimeText("2024-02-28 24:00:00", p));
    EXPECT_FALSE(parseTimeText("2024-02-28 10:00:00x", p));
}

TEST(Times, JulianBlobIsBase64OfLittleEndianDoubles)
{
    EXPECT_EQ(base64(reinterpret_cast<const uint8_t*>("Man"), 3), "TWFu");
    EXPECT_EQ(base64(reinterpret_cast<const uint8_t*>("Ma"), 2), "TWE=");
    const std::vector<double> dates = {2451545.0, 2461000.25};
    const std::string blob = julianBlob(dates);
    // Two doubles are 16 bytes; base64 turns them into six groups of four characters, padding
    // included.
    EXPECT_EQ(blob.size(), 24u);
    EXPECT_EQ(julianValues(blob), dates);
    const auto raw = unbase64(blob);
    double first;
    std::memcpy(&first, raw.data(), 8); // this machine is little-endian too
    EXPECT_EQ(first, 2451545.0);
}

// Sends, in one handler, far more than the sockets hold: bodies of their own and two-part frames (short and long
// prefixes) around one shared block, then closes after them.
class Flood : public Server::Handler
{
public:
    static constexpr int kFrames = 600;
    std::shared_ptr<const std::vector<uint8_t>> shared;

    Flood()
    {
        std::vector<uint8_t> block(40000);
        for (size_t i = 0; i < block.size(); ++i) block[i] = uint8_t(i * 7);
        shared = std::make_shared<const std::vector<uint8_t>>(std::move(block));
    }
    static std::vector<uint8_t> own(int i) { return std::vector<uint8_t>(size_t(i % 50) * 1000 + 4, uint8_t(i)); }
    static std::vector<uint8_t> prefix(int i)
    {
        // Meant for odd i: own(i) then holds at least 1004 bytes, more than the 89 that can be
        // asked for, while i = 50 would give 4 bytes against 50. The temporary lives until the end
        // of the full expression, so raw may read from it.
        return Writer().u32(uint32_t(i)).raw(own(i).data(), size_t(i % 90)).take();
    }

    bool onFrame(const ConnectionPtr& c, Type, std::vector<uint8_t>&) override
    {
        for (int i = 0; i < kFrames; ++i) {
            if (i % 2)
                c->send(Type::Video, prefix(i), shared);
            else
                c->send(Type::Notify, own(i));
        }
        c->closeAfterSend();
        return true;
    }
};

TEST(Server, QueuedFramesArriveWholeAndInOrderBeforeTheClose)
{
    asio::io_context io;
    Flood flood;
    Server server(io, flood, nullptr);
    ASSERT_TRUE(server.listen(0, nullptr));
    std::thread net([&] { io.run(); });
    // Failing ASSERT lines return early, and destroying a thread that is still joinable ends the
    // program; this guard stops the server and joins on those ways out too. It is declared before
    // the client, so the client is destroyed first.
    struct Stop {
        asio::io_context& io;
        Server& server;
        std::thread& net;
        ~Stop()
        {
            // Posted so that stop runs on the thread that runs io, not on the test's own thread.
            asio::post(io, [this] { server.stop(); });
            net.join();
        }
    } stop{io, server, net};
    Client c;
    ASSERT_TRUE(c.connect("127.0.0.1", server.port(), nullptr));
    ASSERT_TRUE(c.send(Type::Request, {}));
    Type t;
    std::vector<uint8_t> body;
    int i = 0;
    for (; c.receive(t, body, nullptr); ++i) {
        SCOPED_TRACE(i);
        ASSERT_LT(i, Flood::kFrames);
        if (i % 2) {
            ASSERT_EQ(t, Type::Video);
            std::vector<uint8_t> whole = Flood::prefix(i);
            whole.insert(whole.end(), flood.shared->begin(), flood.shared->end());
            ASSERT_EQ(body, whole);
        } else {
            ASSERT_EQ(t, Type::Notify);
            ASSERT_EQ(body, Flood::own(i));
        }
    }
    // The loop ends when receive returns false, whatever the cause, so the count is what proves
    // that no frame was lost.
    EXPECT_EQ(i, Flood::kFrames);
}

} // namespace
