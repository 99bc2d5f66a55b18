#pragma once

// What a display library knows about itself: its folder, its ini files and its renderer group, and its resources
// (bitmaps and cursors by id, files "res/<library>/<id>.png" in the library folder, drawn by the skin generator).

#include "win/types.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QString>

#include <string>

struct DisplayLibrary {
    std::u16string moduleFolder; // without trailing separator
    std::u16string configIni, displayIni, stringIni, imageIni;
    std::u16string resourceFolder = u"res/Oxwyn.Live.Display"; // under moduleFolder
    const char16_t* group = u"Live";                           // renderer group of the displays
    bool ptzButtons = true;                                    // buttons 15307-15312 post UM_PTZ_BUTTON
    bool statusOverlay = true;                                 // SetStatus draws its words
};

// one per library, filled by its start-up; window thread
DisplayLibrary& displayLibrary();

// A display library's folder and its ini files there, as its application object keeps them.
struct DisplayAppFiles {
    // the ini files of `moduleFolder` (the image ini by the server type the config ini names)
    void setModuleFolder(const std::u16string& moduleFolder);
    // the folder and the ini files into displayLibrary(); the library sets its group and resources there
    DisplayLibrary& publish() const;

    std::u16string m_moduleFolder;
    std::u16string m_configIni, m_displayIni, m_stringIni, m_imageIni;
};

QString resourceFile(int id);
QPixmap resourceBitmap(int id);
// hot spot: 2, 2 for the arrow-like cursors, the centre for the others
QCursor resourceCursor(int id);

// ini readers with their defaults
int iniInt(const std::u16string& file, const char16_t* section, const char16_t* key, int def);
QString iniString(const std::u16string& file, const char16_t* section, const char16_t* key, const QString& def = {});
// three keys key_r, key_g, key_b (0-255) as a COLORREF
COLORREF iniColour(const std::u16string& file, const char16_t* section, const QString& key, int r, int g, int b);
inline QColor fromColorRef(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
