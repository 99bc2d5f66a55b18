// Frames of the PC-recorder protocol as a peer sends them: the streaming decoder fed in uneven pieces, every
// message body, the remote-setup packets inside, the time texts and day data of the answers, the backup stream as
// the PC holds it to its job, and the same bytes as a connection that has not logged in yet meets them.
#include "wire/backup.h"
#include "wire/frame.h"
#include "wire/greeting.h"
#include "wire/messages.h"
#include "wire/setup.h"
#include "wire/timefmt.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Cameras 1 and 3 from 10:00 to 11:00 of 2026-12-10, eight pictures announced.
const uint32_t kCameras = 0x5;
const int64_t kFrom = wire::wallMs({2026, 12, 10, 10, 0, 0, 0});
const int64_t kTo = kFrom + 3600000;
const uint32_t kAnnounced = 8;

// Before its log-in a connection is read with the small cap and only a Hello, then a Login, get through.
void preLogin(const uint8_t* data, size_t size)
{
    wire::FrameDecoder decoder(wire::kMaxLoginBody);
    decoder.feed(data, size);
    wire::Greeting greeting;
    wire::Frame f;
    int taken = 0;
    while (decoder.next(f) == wire::FrameDecoder::Status::Frame) {
        if (f.body.size() > wire::kMaxLoginBody) std::abort(); // the cap holds
        const wire::Greeting::Step step = greeting.take(f.type, f.body);
        ++taken;
        if (step == wire::Greeting::Step::Refuse) return;
        // a Hello first, then the Login: nothing else gets through, and nothing after the Login
        if (step == wire::Greeting::Step::More && (taken != 1 || f.type != wire::Type::Hello)) std::abort();
        if (step == wire::Greeting::Step::LogIn) {
            if (taken != 2 || f.type != wire::Type::Login) std::abort();
            if (greeting.take(f.type, f.body) != wire::Greeting::Step::Refuse) std::abort();
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    preLogin(data, size);
    wire::BackupStream stream(kCameras, kFrom, kTo, kAnnounced);
    wire::FrameDecoder decoder(64 * 1024);
    size_t at = 0, piece = 1;
    while (at < size) {
        const size_t n = std::min(piece, size - at);
        decoder.feed(data + at, n);
        at += n;
        piece = piece * 3 % 17 + 1; // pieces of 1 to 17 bytes, cutting heads and bodies anywhere
        wire::Frame f;
        wire::FrameDecoder::Status s;
        while ((s = decoder.next(f)) == wire::FrameDecoder::Status::Frame) {
            if (f.body.size() > 64 * 1024) std::abort(); // the cap holds
            const bool ok = wire::wellFormed(f.type, f.body);
            if (f.type == wire::Type::SetupPacket && ok) {
                wire::SetupPacket p;
                wire::decode(f.body, p);
                uint16_t command;
                std::vector<uint8_t> payload;
                if (wire::setup::parsePacket(p.packet, command, payload)) {
                    // a packet made again from its parts is the same packet (its two reserved bytes aside)
                    auto again = wire::setup::makePacket(command, payload);
                    again[0] = p.packet[0];
                    again[1] = p.packet[1];
                    if (again != p.packet) std::abort();
                }
            } else if (f.type == wire::Type::Answer && ok) {
                wire::Answer a;
                wire::decode(f.body, a);
                wire::WallTime t;
                if (wire::parseTimeText(a.result, t) && wire::timeText(t, true).size() != 23) std::abort();
                (void)wire::julianValues(a.xml);
            } else if (f.type == wire::Type::BackupData && ok) {
                wire::BackupData d;
                wire::decode(f.body, d);
                wire::BackupChunk c;
                // what the stream lets through is of the job's cameras and range, and no more than announced
                if (stream.take(d.chunk, c, nullptr)) {
                    const int64_t at = wire::wallMsFromFileTime(c.time);
                    if (!(kCameras & (1u << c.camera)) || at > kTo || at + 59999 < kFrom) std::abort();
                }
                if (stream.taken() > kAnnounced) std::abort();
            } else if (ok && (f.type == wire::Type::Request || f.type == wire::Type::Login)) {
                // a decoded body encodes back to the same bytes
                wire::Request r;
                wire::Login l;
                const bool same = f.type == wire::Type::Request ? (wire::decode(f.body, r), wire::encode(r) == f.body)
                                                                : (wire::decode(f.body, l), wire::encode(l) == f.body);
                if (!same) std::abort();
            }
        }
        if (s == wire::FrameDecoder::Status::Error) break;
    }
    return 0;
}
