// The settings tests read the capability records as the program does: through the device bridge's fetch, on the
// simulated layer. Installed before any test runs.
#include "caps/devcaps.h"
#include "dvr/tdvrapi.h"

namespace
{
[[maybe_unused]] const bool g_installed = (installCapsFetch(&TDVRAPI::getCaps), true);
}
