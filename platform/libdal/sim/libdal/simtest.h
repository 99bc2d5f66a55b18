// The simulated board-test side (internal): what DalCmd and the layer's reset need of it.
#pragma once

#include <string>

namespace dal
{

// The board's MAC as "xx:xx:xx:xx:xx:xx" (the answer of "get-ethaddr").
std::string boardMacText();
// "set-ethaddr": a MAC of six hexadecimal pairs separated by ':' becomes the board's; -1 for another text.
int setBoardMac(const char* text);
// Forgets the LED, the OEM code and the application information.
void resetTest();

} // namespace dal
