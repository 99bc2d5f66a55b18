#pragma once

// The live library's string table (the texts of its message boxes and tool-tips, by resource id).

#include <QString>

QString liveString(int id);
