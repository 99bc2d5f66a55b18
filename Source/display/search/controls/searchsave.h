#pragma once

#include "win/records.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The search pane's file names and tool command lines: the picture save's proposed name, the thumbnail picture's
// time, the area snapshot's file, and the argument lists of the file-export tool and the remote backup tool (a
// password never goes on them). Any thread.
namespace searchsave
{

// "%02d_%s": the display (0-based) + 1 and the picture time as "%Y-%m-%d_%H-%M-%S"
QString pictureName(int selectedDisplay, const SYSTEMTIME& time);
// the picture name in the save folder, with the dialog's extension "jpg"
QString proposedPath(const QString& saveFolder, int selectedDisplay, const SYSTEMTIME& time);

// Where the thumbnail search stands: its level (0-2), the hour chosen at level 0, ten times the block chosen at
// level 1, and the thumbnail last selected.
struct ThumbnailPlace {
    int level = 0;
    int hour = 0;
    int minute = 0;
    int selection = 0;
};
// the time of the last thumbnail picture, moved to the selected thumbnail
SYSTEMTIME thumbnailPictureTime(SYSTEMTIME last, const ThumbnailPlace& place);

// "DVRSave" below the user's desktop folder, and "Convas.jpg" in the documents folder (folders not created here)
QString saveFolder();
QString areaPicturePath();
// creates the folder and any missing parent; true when it is there afterwards
bool makeFolder(const QString& path);

// a local date and time as seconds since 1970-01-01 00:00:00 UTC, cut to 32 bits as "%d" writes it; 0 when unset
int32_t commandLineTime(const SYSTEMTIME& local);

// "Search.Vantrel": /path= /tch= /ch= /st= /et= /ps=true
std::vector<std::u16string> vantrelArgs(const std::u16string& path, int channelCount, int channel, int32_t start,
                                        int32_t end);
// "KZRemoteBackup": /name= /ip= (both the address) /port= /user= /tch= /st= /et=
std::vector<std::u16string> backupArgs(const std::u16string& address, int port, const std::u16string& userId,
                                       int channelCount, int32_t start, int32_t end);

} // namespace searchsave
