#pragma once

#include <QColor>

// The art colours of the skin, one set for the recorder's skin generator and the PC suite's: window and title
// grounds, button faces and borders, the accent, disabled parts, symbols and the signal colours.
namespace skincolors
{

inline const QColor kWindow(0x22, 0x29, 0x33);
inline const QColor kWindowDeep(0x1A, 0x1F, 0x27);
inline const QColor kTitle(0x2B, 0x34, 0x41);
inline const QColor kBorder(0x3C, 0x47, 0x57);
inline const QColor kFace(0x2E, 0x38, 0x46);
inline const QColor kFaceHover(0x37, 0x44, 0x55);
inline const QColor kFaceBorder(0x4A, 0x58, 0x6C);
inline const QColor kAccent(0x2F, 0x7B, 0xD0);
inline const QColor kAccentDeep(0x21, 0x5C, 0xA0);
inline const QColor kAccentLine(0x6A, 0xA8, 0xEE);
inline const QColor kDisabledFace(0x25, 0x2B, 0x34);
inline const QColor kDisabledLine(0x33, 0x3B, 0x47);
inline const QColor kSymbol(0xD8, 0xDE, 0xE6);
inline const QColor kSymbolOff(0x5E, 0x69, 0x77);
inline const QColor kGreen(0x4C, 0xC3, 0x7A);
inline const QColor kRed(0xE5, 0x48, 0x4D);
inline const QColor kAmber(0xF5, 0xA5, 0x24);

} // namespace skincolors
