/*
 * Keeps the process-wide list of added fonts, in which an id is the list position plus one;
 * entries are never removed, so an id stays valid and adding an equal font returns the same id.
 */
#include "skelvrafonts.h"

#include "skelvra/fontfaces.h"

#include <QMutex>
#include <QVector>

#include <algorithm>

namespace
{
QMutex g_fontLock; // guards g_fonts
QVector<QFont> g_fonts;
} // namespace

int skelvraAddFont(const QString& face, int height, int weight, bool italic)
{
    QFont f(pcfont::installedFace(face));
    f.setPixelSize(std::max(6, height));
    f.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    QMutexLocker lock(&g_fontLock);
    for (int i = 0; i < g_fonts.size(); ++i)
        if (g_fonts[i] == f) return i + 1;
    g_fonts.push_back(f);
    return g_fonts.size();
}

QFont skelvraFont(int id, int windowHeight)
{
    // the texts grow with the window, from the font's own size at a 240-line cell
    const int scaled = std::clamp(windowHeight / 18, 9, 28);
    QMutexLocker lock(&g_fontLock);
    if (id >= 1 && id <= g_fonts.size()) {
        QFont f = g_fonts[id - 1];
        // A 12-pixel font is drawn at 24 pixels in a 480-line window, and at the lower limit of 9
        // in a 120-line one.
        f.setPixelSize(std::clamp(f.pixelSize() * windowHeight / 240, 9, 28));
        return f;
    }
    QFont f(pcfont::installedFace(QString()));
    f.setPixelSize(scaled);
    f.setBold(true);
    return f;
}
