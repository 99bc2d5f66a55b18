// Pictures and sound of the simulated network service (internal): JPEG frames of a camera with its number, an
// optional wall-clock time and a moving bar, drawn with a built-in digit font; a test tone for each audio input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dal
{

using Jpeg = std::shared_ptr<const std::vector<uint8_t>>;
using Sound = std::shared_ptr<const std::vector<uint8_t>>;

// The sound of the network service: G.711 mu-law, 8000 samples a second, one channel, in packets of 20 ms.
constexpr int kSoundRate = 8000;
constexpr int kSoundPacketMs = 20;

// Picture size of a network stream resolution value (0 full size, else the smaller size).
void netPictureSize(int res, int& width, int& height);
// JPEG quality of a network stream quality value (1-3).
int netJpegQuality(int quality);
// One picture: camera (0-based, drawn 1-based), frame `frame` of a loop (moves the bar), and the text `clock`
// ("hh:mm:ss" or "yyyy-mm-dd hh:mm:ss"; digits, ':' '-' and ' ' only) when not empty, both in the middle of the
// picture, clear of the rows where the PC prints its texts.
Jpeg netPicture(int camera, int width, int height, int quality, int frame, const std::string& clock);

// One second of a camera's test sound in packets: a beep at a pitch of its own (400 Hz for the first camera, 100 Hz
// more for each next one), 800 ms of tone and 200 ms of silence.
std::vector<Sound> netToneLoop(int camera);

} // namespace dal
