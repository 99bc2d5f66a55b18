#pragma once

// How the skin image is cut into bands, shared by the generator (which writes them) and the program (which decodes
// only the bands of the pictures it is asked for). The image is an ordinary 8-bit RGBA PNG; its zlib stream is
// flushed fully at the start of every band of kBandRows rows, and the first row of a band never refers to the row
// above it, so a band inflates on its own. The ancillary chunk "skIx" says where each band starts:
//   4 bytes  version (1)
//   4 bytes  rows per band
//   4 bytes  band count n
//   4 bytes  rows that hold the pictures a start needs (from the top): decoded ahead, on other threads
//   n x 4    offset of the band's first byte in the zlib stream (the IDAT data joined)
//   4 bytes  picture count m, then m pictures, each:
//     4 x 2 bytes  x, y, width, height
//     1 byte       the smallest pixel format that keeps its look (PictureFormat)
//     2 bytes      palette size k (0..256), then k x 4 bytes R, G, B, A in ascending order of 0xAARRGGBB
//                  (an indexed picture only)
// all big-endian.
namespace skin
{

constexpr char kBandChunk[] = "skIx";
constexpr unsigned kBandVersion = 3;
constexpr int kBandRows = 16;

// How a picture is held once decoded.
enum PictureFormat : unsigned char {
    Premultiplied = 0, // 32-bit premultiplied ARGB: more than 256 colours, some transparent
    Rgb888 = 1,        // 24-bit: more than 256 colours, all opaque
    Indexed = 2,       // 8-bit into the picture's palette of at most 256 colours
};
constexpr int kMaxPalette = 256;

} // namespace skin
