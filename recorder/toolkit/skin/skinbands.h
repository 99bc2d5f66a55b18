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
// all big-endian.
namespace skin
{

constexpr char kBandChunk[] = "skIx";
constexpr unsigned kBandVersion = 2;
constexpr int kBandRows = 16;

} // namespace skin
