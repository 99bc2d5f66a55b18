#pragma once

#include <QImage>

// Calls of the device layer and the process that hold no bridge state, one group per family.
namespace bridge
{

// OSD: the skin picture of an image id, from the image resources that live above this library. The toolkit installs
// its source when the program loads (as the capability fetch is installed); without one the icons are null.
using SkinImageSource = QImage (*)(int id);
void installSkinImages(SkinImageSource source);
// The picture through the installed source; null without one. Any thread the source allows (the toolkit's: GUI).
QImage skinImage(int id);

// Live output: puts the output's video under the on-screen picture where the device layer mixes the two in memory
// (the desktop run); false where the output's hardware does it (the picture is left as it is). GUI thread.
bool composeOutput(QImage& osd);
bool outputComposes();

// Input: a desktop key or wheel turn that stands for a board key or the jog dial where the device layer has a
// desktop stand-in for its front panel (the desktop run): fired as the board's, through CbIo. True when the layer
// took it; false for other keys and on the recorder, where the key stays a USB keyboard's. GUI thread.
bool desktopKey(int key, int modifiers, int state);
bool desktopJog(int direction);

// Firmware: at start-up, a firmware install cut short is finished when its new set was complete, else its temporary
// files go and the installed set stays. False when a step failed.
bool settleFirmware();

// Process: the time zone is read once, at start (TDVRAPI::initProcess), and again here, when the recorder has
// changed it: local time conversions then never look at the zone file.
void reloadTimeZone();

} // namespace bridge
