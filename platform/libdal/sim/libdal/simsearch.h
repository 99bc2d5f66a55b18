// The simulated search database and decoder (internal): what the layer's start, stop and reset need of them.
#pragma once

namespace dal
{

// Ends playback; no decoder callback runs after it returns (unless called from one).
void decoderStop();
// Ends playback and forgets the decoder's test settings.
void decoderReset();
// Closes every open database handle.
void searchReset();

} // namespace dal
