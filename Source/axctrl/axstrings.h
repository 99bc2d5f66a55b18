#pragma once

// The control's string tables: English, French and Korean, chosen by the system locale (every other language,
// Japanese included, reads the English table).

#include <QLocale>
#include <QString>

namespace oxwyn
{

// the text of id in the table of language; empty for an id the table lacks
QString tableString(QLocale::Language language, unsigned id);
// the text of id in the system locale's table
QString loadString(unsigned id);

} // namespace oxwyn
