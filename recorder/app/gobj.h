#pragma once

class TString;
class TConfig;
class TRes;
class QWidget;

// The application object table: ten slots filled by main and the main window. Slot 3 is a number (the focus-mode
// flag); every other slot points to an object that lives for the rest of the run once it is set.
struct AppObjects {
    TString* string = nullptr;   // 0: text table
    QWidget* testWnd = nullptr;  // 1: board-test dialog (board test only)
    TConfig* config = nullptr;   // 2: configuration manager
    int focusMode = 0;           // 3: 1 while an on-screen keyboard's key grid holds the keys
    QWidget* keyboard = nullptr; // 4: full on-screen keyboard
    QWidget* numboard = nullptr; // 5: numeric on-screen keyboard
    QWidget* fileWnd = nullptr;  // 6: file chooser
    QWidget* msgWnd = nullptr;   // 7: message window
    QWidget* backgrnd = nullptr; // 8: full-screen background (board test only)
    TRes* res = nullptr;         // 9: image resources
};

extern AppObjects g_obj;
