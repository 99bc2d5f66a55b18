#pragma once

#include <QString>

// Maps a fixed product path such as "/dvr/SYSTEM.log" under the sandbox root named by $DVR_ROOT
// (empty on the recorder itself). Every fixed path of the program goes through here.
QString dvrPath(const QString& path);
