#pragma once

// The font faces the PC suite names, mapped to faces installed here: "LCD" to the seven-segment face of fonts-dseg,
// the Windows faces to DejaVu. Any other face is kept as it is.

#include <QString>

namespace pcfont
{

inline QString installedFace(const QString& face)
{
    struct Row {
        const char* name;
        const char* installed;
    };
    static const Row kRows[] = {
        {"LCD", "DSEG7 Classic"},          {"MS Sans Serif", "DejaVu Sans"}, {"Arial", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},        {"System", "DejaVu Sans"},        {"MS Shell Dlg", "DejaVu Sans"},
        {"MS Shell Dlg 2", "DejaVu Sans"}, {"Tahoma", "DejaVu Sans"},
    };
    for (const Row& r : kRows)
        if (face.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(r.installed);
    return face.isEmpty() ? QStringLiteral("DejaVu Sans") : face;
}

} // namespace pcfont
