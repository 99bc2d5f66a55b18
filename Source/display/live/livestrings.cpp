/*
 * Maps the live pane's resource ids to fixed English texts through one switch, holding no state,
 * so it can be called from any thread.
 */
#include "display/live/livestrings.h"

QString liveString(int id)
{
    switch (id) {
    case 12026:
        return QStringLiteral("Login failed.");
    case 12027:
        return QStringLiteral("Server diconnected.");
    case 12028:
        return QStringLiteral("DVR");
    case 12029:
        return QStringLiteral("You have no default printer.");
    case 12030:
        return QStringLiteral("All saved preset will be deleted. Do you want to continue?");
    case 12031:
        return QStringLiteral("Clear");
    case 12032:
        return QStringLiteral("All Clear");
    case 12033:
        return QStringLiteral("Call");
    case 12034:
        return QStringLiteral("Tour");
    case 12035:
        return QStringLiteral("Preset1");
    case 12036:
        return QStringLiteral("Live is disconnected.");
    default:
        // An unlisted id, such as 12025, gives a null string, so a caller can test isEmpty()
        // before showing it.
        return QString();
    }
}
