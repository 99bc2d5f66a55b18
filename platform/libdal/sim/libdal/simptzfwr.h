// The pan-tilt-zoom and firmware side of the simulated device layer (internal).
#pragma once

namespace dal
{

// Back to the state at load: drivers, addresses and the commands received (simptz.cpp).
void resetPtz();
// Back to the state at load: the board's gigabit answer and the sync hook (simfwr.cpp).
void resetFwr();
// Whether the board answers "yes" to DalCmd("gigabit-enabled").
bool gigabitEnabled();
// DalCmd("sync"): flushes the file or folder named by the NUL-terminated text in buf; 0, or -1 when it could not.
// The test hook, when set, then sees the path.
int syncFile(const char* buf, int size);

} // namespace dal
