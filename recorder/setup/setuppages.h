#pragma once

// The one table of the setup pages: each page's id, category, caption, the settings sections its Apply applies (in
// that order), the request it sends 100 ms after it is shown, whether it shows the live picture, the other action
// codes it may send and how it is made. The frame builds its menus from it, the settings-apply thread takes a
// page's sections from it, the gallery loops over it.

#include "dvr/setupacts.h"

#include <QSize>

#include <initializer_list>

class QWidget;
class TSetupPage;

struct SetupPageInfo {
    int id;                              // Btn_* page id: window id, menu button, Apply code
    int category;                        // Btn_Display, Btn_Record, ...
    int caption;                         // text id of the menu button
    std::initializer_list<int> sections; // IDX_PROP_* applied by the page's Apply, in order
    int showRequest;                     // action sent 100 ms after show; 0 none
    bool preview;                        // shows the live picture behind it (80-82)
    std::initializer_list<int> acts;     // action codes it may send besides its Apply and Act_Cancel
    TSetupPage* (*make)(QWidget* frame, int id, const QSize& size);
};

// The row of page id, or null for the frame buttons, the categories and ids outside 4-36.
const SetupPageInfo* setupPage(int id);
// Every page in id order.
const SetupPageInfo* setupPagesBegin();
const SetupPageInfo* setupPagesEnd();

// The five categories in menu order, and the first page each opens.
constexpr int kSetupCategories[5] = {Btn_Display, Btn_Record, Btn_Device, Btn_Network, Btn_System};
bool isSetupCategory(int id);
int firstPageOf(int category);
bool isPreviewPage(int id);
