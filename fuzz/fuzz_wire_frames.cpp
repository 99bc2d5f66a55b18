// Frames of the PC-recorder protocol as a peer sends them: the streaming decoder fed in uneven pieces, every
// message body, the remote-setup packets inside, and the time texts and day data of the answers.
#include "wire/frame.h"
#include "wire/messages.h"
#include "wire/setup.h"
#include "wire/timefmt.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
