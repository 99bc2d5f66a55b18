/*
 * Holds the one record of a display library's folder, ini files and resource folder, and reads
 * bitmaps, cursors and ini values. setModuleFolder works out the paths and publish copies them
 * into the record; resourceFile builds its path from that record, so publish has to run before
 * anything is loaded by id. The ini readers take their file as an argument and do not use the
 * record.
 */
#include "display/displayres.h"

#include "win/profile.h"
#include "win/wtext.h"

#include <QFile>

DisplayLibrary& displayLibrary()
{
    static DisplayLibrary lib;
    return lib;
}

void DisplayAppFiles::setModuleFolder(const std::u16string& moduleFolder)
{
    m_moduleFolder = moduleFolder;
    m_configIni = win::joinPath(m_moduleFolder, u"Oxwyn.Config.ini");
    m_displayIni = win::joinPath(m_moduleFolder, u"Oxwyn.Display.ini");
    m_stringIni = win::joinPath(m_moduleFolder, u"Oxwyn.String.ini");
    // The config path must be set by now, as the server type is read from it; a missing key counts
    // as type 2.
    const int serverType = static_cast<int>(GetPrivateProfileIntW(u"SERVER", u"ServerType", 2, m_configIni.c_str()));
    m_imageIni = win::joinPath(m_moduleFolder, serverType == 2 ? u"Oxwyn.Image.q7c.ini" : u"Oxwyn.Image.ini");
}

DisplayLibrary& DisplayAppFiles::publish() const
{
    // Fields not copied here, such as resourceFolder and group, keep the values they had.
    DisplayLibrary& lib = displayLibrary();
    lib.moduleFolder = m_moduleFolder;
    lib.configIni = m_configIni;
    lib.displayIni = m_displayIni;
    lib.stringIni = m_stringIni;
    lib.imageIni = m_imageIni;
    return lib;
}

QString resourceFile(int id)
{
    const DisplayLibrary& lib = displayLibrary();
    return QString::fromStdU16String(lib.moduleFolder) + QLatin1Char('/') +
           QString::fromStdU16String(lib.resourceFolder) + QStringLiteral("/%1.png").arg(id);
}

QPixmap resourceBitmap(int id)
{
    return QPixmap(resourceFile(id));
}

QCursor resourceCursor(int id)
{
    QPixmap p(resourceFile(id));
    if (p.isNull()) return QCursor(Qt::ArrowCursor);
    // 13000-13003 are tool cursors with their point in the middle; the others point with their top left
    if (id >= 13000 && id <= 13003) return QCursor(p, p.width() / 2, p.height() / 2);
    return QCursor(p, 2, 2);
}

int iniInt(const std::u16string& file, const char16_t* section, const char16_t* key, int def)
{
    return static_cast<int>(GetPrivateProfileIntW(section, key, def, file.c_str()));
}

QString iniString(const std::u16string& file, const char16_t* section, const char16_t* key, const QString& def)
{
    // A longer value is cut to MAX_PATH - 1 characters.
    char16_t buf[MAX_PATH]{};
    const std::u16string d = def.toStdU16String();
    GetPrivateProfileStringW(section, key, d.c_str(), buf, MAX_PATH, file.c_str());
    return QString::fromUtf16(buf);
}

COLORREF iniColour(const std::u16string& file, const char16_t* section, const QString& key, int r, int g, int b)
{
    auto part = [&](const char* suffix, int def) {
        const std::u16string k = (key + QLatin1String(suffix)).toStdU16String();
        // Keeps the low byte, so 256 becomes 0.
        return static_cast<BYTE>(iniInt(file, section, k.c_str(), def) & 0xFF);
    };
    return RGB(part("_r", r), part("_g", g), part("_b", b));
}
