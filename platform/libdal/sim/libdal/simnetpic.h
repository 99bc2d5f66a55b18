// Pictures of the simulated network service (internal): JPEG frames of a camera with its number, an optional
// wall-clock time and a moving bar, drawn with a built-in digit font.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dal
{

using Jpeg = std::shared_ptr<const std::vector<uint8_t>>;

// Picture size of a network stream resolution value (0 full size, else the smaller size).
void netPictureSize(int res, int& width, int& height);
// JPEG quality of a network stream quality value (1-3).
int netJpegQuality(int quality);
// One picture: camera (0-based, drawn 1-based), frame `frame` of a loop (moves the bar), and the text `clock`
// ("hh:mm:ss" or "yyyy-mm-dd hh:mm:ss"; digits, ':' '-' and ' ' only) when not empty.
Jpeg netPicture(int camera, int width, int height, int quality, int frame, const std::string& clock);

} // namespace dal
