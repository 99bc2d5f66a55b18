// The pan-tilt-zoom and firmware side of the simulated device layer (internal).
#pragma once

namespace dal
{

// Back to the state at load: drivers, addresses and the commands received (simptz.cpp).
void resetPtz();
// Back to the state at load: the board's gigabit answer (simfwr.cpp).
void resetFwr();
// Whether the board answers "yes" to DalCmd("gigabit-enabled").
bool gigabitEnabled();

} // namespace dal
