#pragma once

// What the renderer was asked, per window: for tests and the screen gallery only.

#include "skelvra/skelvra.h"

#include <string>
#include <vector>

class QWidget;

// the readers that return C++ values keep C++ linkage: tests link the renderer and never bind them by name
#define SKELVRA_SIM_CXX_EXPORT __attribute__((visibility("default")))

// pictures drawn (Skelvra_Draw that kept a picture) since the window was created
SKELVRA_EXPORT int SkelvraSim_DrawCount(HWND hwnd);
// the draw count of what the window last painted: a picture drawn is on the screen once this reaches its count
SKELVRA_EXPORT int SkelvraSim_PaintedDraw(HWND hwnd);
// text index 0-4 as last handed to the window (empty when none)
SKELVRA_SIM_CXX_EXPORT std::u16string SkelvraSim_Text(HWND hwnd, int index);
SKELVRA_EXPORT DWORD SkelvraSim_Status(HWND hwnd);
SKELVRA_EXPORT BOOL SkelvraSim_Selected(HWND hwnd);
SKELVRA_SIM_CXX_EXPORT std::u16string SkelvraSim_Groups(HWND hwnd);
SKELVRA_SIM_CXX_EXPORT std::u16string SkelvraSim_Background(HWND hwnd);
// the window's calls after creation, one line each ("Clear 15 1", "UpdateStatus 66", "Draw", "DrawAsPossible")
SKELVRA_SIM_CXX_EXPORT std::vector<std::string> SkelvraSim_Journal(HWND hwnd);
SKELVRA_EXPORT void SkelvraSim_ClearJournal(HWND hwnd);
// answers of the wheel messages 0x040E and 0x0413 (default 4 and 1)
SKELVRA_EXPORT void SkelvraSim_SetWheelAnswers(HWND hwnd, LRESULT ptz, LRESULT enable);
SKELVRA_EXPORT QWidget* SkelvraSim_Widget(HWND hwnd);
// Skelvra_Init calls minus Skelvra_Term calls
SKELVRA_EXPORT int SkelvraSim_InitCount();
