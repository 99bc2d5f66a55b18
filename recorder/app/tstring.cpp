/*
 * Maps numeric text ids to interface texts in the chosen language and switches that language for
 * the whole application. An id indexes a table of English texts, and the English text in turn is
 * the key under which Qt finds the translation. The constructor loads one translator per language,
 * setLanguage puts one of them into the application along with a suitable font, and later lookups
 * go through whatever is installed. Lookups that come before any TString object exists, or for
 * texts without a translation, give the English text.
 */
#include "app/tstring.h"

#include "app/gobj.h"

#include <QApplication>
#include <QFont>

namespace
{

// English source texts by text id; they are also the keys of the translations in the context "TString".
const char* const kTexts[TString::TextCount] = {
    // 0
    QT_TRANSLATE_NOOP("TString", "Menu"),
    QT_TRANSLATE_NOOP("TString", "Shutdown"),
    QT_TRANSLATE_NOOP("TString", "Setup"),
    QT_TRANSLATE_NOOP("TString", "Display"),
    QT_TRANSLATE_NOOP("TString", "Spot"),
    QT_TRANSLATE_NOOP("TString", "Record"),
    QT_TRANSLATE_NOOP("TString", "Device"),
    QT_TRANSLATE_NOOP("TString", "Network"),
    QT_TRANSLATE_NOOP("TString", "System"),
    QT_TRANSLATE_NOOP("TString", "Search"),
    // 10
    QT_TRANSLATE_NOOP("TString", "Split"),
    QT_TRANSLATE_NOOP("TString", "Backup"),
    QT_TRANSLATE_NOOP("TString", "Instance Replay"),
    QT_TRANSLATE_NOOP("TString", "PTZ"),
    QT_TRANSLATE_NOOP("TString", "Sequence"),
    QT_TRANSLATE_NOOP("TString", "OSD"),
    QT_TRANSLATE_NOOP("TString", "Information"),
    QT_TRANSLATE_NOOP("TString", "Lock"),
    QT_TRANSLATE_NOOP("TString", "System Log"),
    QT_TRANSLATE_NOOP("TString", "Log In"),
    // 20
    QT_TRANSLATE_NOOP("TString", "Zoom"),
    QT_TRANSLATE_NOOP("TString", "To Live"),
    QT_TRANSLATE_NOOP("TString", "De-Interlace"),
    QT_TRANSLATE_NOOP("TString", "OK"),
    QT_TRANSLATE_NOOP("TString", "CANCEL"),
    QT_TRANSLATE_NOOP("TString", "SHUTDOWN"),
    QT_TRANSLATE_NOOP("TString", "Time"),
    QT_TRANSLATE_NOOP("TString", "Event"),
    QT_TRANSLATE_NOOP("TString", "Goto"),
    QT_TRANSLATE_NOOP("TString", "Refresh"),
    // 30
    QT_TRANSLATE_NOOP("TString", "Option"),
    QT_TRANSLATE_NOOP("TString", "Import"),
    QT_TRANSLATE_NOOP("TString", "Exit"),
    QT_TRANSLATE_NOOP("TString", "Play"),
    QT_TRANSLATE_NOOP("TString", "YYYY/MM/DD"),
    QT_TRANSLATE_NOOP("TString", "MM/DD/YYYY"),
    QT_TRANSLATE_NOOP("TString", "DD/MM/YYYY"),
    QT_TRANSLATE_NOOP("TString", "12 HR(AM/PM)"),
    QT_TRANSLATE_NOOP("TString", "24 HR"),
    QT_TRANSLATE_NOOP("TString", "Hour"),
    // 40
    QT_TRANSLATE_NOOP("TString", "Day"),
    QT_TRANSLATE_NOOP("TString", "Week"),
    QT_TRANSLATE_NOOP("TString", "Month"),
    QT_TRANSLATE_NOOP("TString", "None"),
    QT_TRANSLATE_NOOP("TString", "Low"),
    QT_TRANSLATE_NOOP("TString", "Mid"),
    QT_TRANSLATE_NOOP("TString", "High"),
    QT_TRANSLATE_NOOP("TString", "sec"),
    QT_TRANSLATE_NOOP("TString", "Min"),
    QT_TRANSLATE_NOOP("TString", "min"),
    // 50
    QT_TRANSLATE_NOOP("TString", "Off"),
    QT_TRANSLATE_NOOP("TString", "On"),
    QT_TRANSLATE_NOOP("TString", "All"),
    QT_TRANSLATE_NOOP("TString", "Sunday"),
    QT_TRANSLATE_NOOP("TString", "Monday"),
    QT_TRANSLATE_NOOP("TString", "Tuesday"),
    QT_TRANSLATE_NOOP("TString", "Wednesday"),
    QT_TRANSLATE_NOOP("TString", "Thursday"),
    QT_TRANSLATE_NOOP("TString", "Friday"),
    QT_TRANSLATE_NOOP("TString", "Saturday"),
    // 60
    QT_TRANSLATE_NOOP("TString", "Holiday"),
    QT_TRANSLATE_NOOP("TString", "Errors"),
    QT_TRANSLATE_NOOP("TString", "Buzzer"),
    QT_TRANSLATE_NOOP("TString", "Popup"),
    QT_TRANSLATE_NOOP("TString", "Relay"),
    QT_TRANSLATE_NOOP("TString", "Temperature"),
    QT_TRANSLATE_NOOP("TString", "No Data"),
    QT_TRANSLATE_NOOP("TString", "Color"),
    QT_TRANSLATE_NOOP("TString", "Group"),
    QT_TRANSLATE_NOOP("TString", "Schedule"),
    // 70
    QT_TRANSLATE_NOOP("TString", "Event In"),
    QT_TRANSLATE_NOOP("TString", "Camera"),
    QT_TRANSLATE_NOOP("TString", "Audio"),
    QT_TRANSLATE_NOOP("TString", "Motion detection"),
    QT_TRANSLATE_NOOP("TString", "Alarm out"),
    QT_TRANSLATE_NOOP("TString", "Controller"),
    QT_TRANSLATE_NOOP("TString", "Address"),
    QT_TRANSLATE_NOOP("TString", "Port"),
    QT_TRANSLATE_NOOP("TString", "DDNS"),
    QT_TRANSLATE_NOOP("TString", "Status"),
    // 80
    QT_TRANSLATE_NOOP("TString", "E-mail"),
    QT_TRANSLATE_NOOP("TString", "Date/Time"),
    QT_TRANSLATE_NOOP("TString", "User Authority"),
    QT_TRANSLATE_NOOP("TString", "Authority"),
    QT_TRANSLATE_NOOP("TString", "Storage"),
    QT_TRANSLATE_NOOP("TString", "S.M.A.R.T."),
    QT_TRANSLATE_NOOP("TString", "System log"),
    QT_TRANSLATE_NOOP("TString", "Firmware"),
    QT_TRANSLATE_NOOP("TString", "Default"),
    QT_TRANSLATE_NOOP("TString", "Apply"),
    // 90
    QT_TRANSLATE_NOOP("TString", "Configuration"),
    QT_TRANSLATE_NOOP("TString", "S"),
    QT_TRANSLATE_NOOP("TString", "M"),
    QT_TRANSLATE_NOOP("TString", "T"),
    QT_TRANSLATE_NOOP("TString", "W"),
    QT_TRANSLATE_NOOP("TString", "F"),
    QT_TRANSLATE_NOOP("TString", "Sensor"),
    QT_TRANSLATE_NOOP("TString", "Motion"),
    QT_TRANSLATE_NOOP("TString", "VideoLoss"),
    QT_TRANSLATE_NOOP("TString", "Total"),
    // 100
    QT_TRANSLATE_NOOP("TString", "HDD"),
    QT_TRANSLATE_NOOP("TString", "HDD Overwrite"),
    QT_TRANSLATE_NOOP("TString", "Delete"),
    QT_TRANSLATE_NOOP("TString", "Format"),
    QT_TRANSLATE_NOOP("TString", "Not Format"),
    QT_TRANSLATE_NOOP("TString", "CD/DVD"),
    QT_TRANSLATE_NOOP("TString", "USB"),
    QT_TRANSLATE_NOOP("TString", "exe"),
    QT_TRANSLATE_NOOP("TString", "avi"),
    QT_TRANSLATE_NOOP("TString", "Please try again"),
    // 110
    QT_TRANSLATE_NOOP("TString", "Success"),
    QT_TRANSLATE_NOOP("TString", "Pause"),
    QT_TRANSLATE_NOOP("TString", "Stop"),
    QT_TRANSLATE_NOOP("TString", "Date"),
    QT_TRANSLATE_NOOP("TString", "Alpha Blending"),
    QT_TRANSLATE_NOOP("TString", "Information Bar"),
    QT_TRANSLATE_NOOP("TString", "Continuously"),
    QT_TRANSLATE_NOOP("TString", "Resolution"),
    QT_TRANSLATE_NOOP("TString", "FPS"),
    QT_TRANSLATE_NOOP("TString", "Quality"),
    // 120
    QT_TRANSLATE_NOOP("TString", "C/E"),
    QT_TRANSLATE_NOOP("TString", "Super"),
    QT_TRANSLATE_NOOP("TString", "High"),
    QT_TRANSLATE_NOOP("TString", "Med"),
    QT_TRANSLATE_NOOP("TString", "Low"),
    QT_TRANSLATE_NOOP("TString", "Apply All"),
    QT_TRANSLATE_NOOP("TString", "Add"),
    QT_TRANSLATE_NOOP("TString", "Delete All"),
    QT_TRANSLATE_NOOP("TString", "Name"),
    QT_TRANSLATE_NOOP("TString", "Disable"),
    // 130
    QT_TRANSLATE_NOOP("TString", "Covert"),
    QT_TRANSLATE_NOOP("TString", "Audio Out"),
    QT_TRANSLATE_NOOP("TString", "Sensitivity"),
    QT_TRANSLATE_NOOP("TString", "All On"),
    QT_TRANSLATE_NOOP("TString", "All Off"),
    QT_TRANSLATE_NOOP("TString", "Sensor In"),
    QT_TRANSLATE_NOOP("TString", "Duration"),
    QT_TRANSLATE_NOOP("TString", "Type"),
    QT_TRANSLATE_NOOP("TString", "Driver"),
    QT_TRANSLATE_NOOP("TString", "Baudrate"),
    // 140
    QT_TRANSLATE_NOOP("TString", "Remote Controller ID"),
    QT_TRANSLATE_NOOP("TString", "DHCP"),
    QT_TRANSLATE_NOOP("TString", "Ethernet"),
    QT_TRANSLATE_NOOP("TString", "PPPoE"),
    QT_TRANSLATE_NOOP("TString", "IP"),
    QT_TRANSLATE_NOOP("TString", "Subnet Mask"),
    QT_TRANSLATE_NOOP("TString", "Gateway"),
    QT_TRANSLATE_NOOP("TString", "DNS IP"),
    QT_TRANSLATE_NOOP("TString", "Watch"),
    QT_TRANSLATE_NOOP("TString", "Web"),
    // 150
    QT_TRANSLATE_NOOP("TString", "Domain name"),
    QT_TRANSLATE_NOOP("TString", "Password"),
    QT_TRANSLATE_NOOP("TString", "Connected IP"),
    QT_TRANSLATE_NOOP("TString", "User"),
    QT_TRANSLATE_NOOP("TString", "To"),
    QT_TRANSLATE_NOOP("TString", "From"),
    QT_TRANSLATE_NOOP("TString", "Authentication"),
    QT_TRANSLATE_NOOP("TString", "SSL"),
    QT_TRANSLATE_NOOP("TString", "Account"),
    QT_TRANSLATE_NOOP("TString", "MAC Address"),
    // 160
    QT_TRANSLATE_NOOP("TString", "Set"),
    QT_TRANSLATE_NOOP("TString", "Timezone"),
    QT_TRANSLATE_NOOP("TString", "Daylight Saving Time"),
    QT_TRANSLATE_NOOP("TString", "Sync"),
    QT_TRANSLATE_NOOP("TString", "Boot Message"),
    QT_TRANSLATE_NOOP("TString", "Limit"),
    QT_TRANSLATE_NOOP("TString", "Start"),
    QT_TRANSLATE_NOOP("TString", "Upgrade"),
    QT_TRANSLATE_NOOP("TString", "Export"),
    QT_TRANSLATE_NOOP("TString", "Language"),
    // 170
    nullptr,
    QT_TRANSLATE_NOOP("TString", "CH"),
    QT_TRANSLATE_NOOP("TString", "ID"),
    QT_TRANSLATE_NOOP("TString", "Signal type"),
    QT_TRANSLATE_NOOP("TString", "Sensitivity"),
    QT_TRANSLATE_NOOP("TString", "Brightness"),
    QT_TRANSLATE_NOOP("TString", "Contrast"),
    QT_TRANSLATE_NOOP("TString", "Saturation"),
    QT_TRANSLATE_NOOP("TString", "Hue"),
    QT_TRANSLATE_NOOP("TString", "Sun"),
    // 180
    QT_TRANSLATE_NOOP("TString", "Mon"),
    QT_TRANSLATE_NOOP("TString", "Tue"),
    QT_TRANSLATE_NOOP("TString", "Wed"),
    QT_TRANSLATE_NOOP("TString", "Thu"),
    QT_TRANSLATE_NOOP("TString", "Fri"),
    QT_TRANSLATE_NOOP("TString", "Sat"),
    QT_TRANSLATE_NOOP("TString", "Holi"),
    QT_TRANSLATE_NOOP("TString", "PreAlarm"),
    QT_TRANSLATE_NOOP("TString", "All Storage Informations  :  S.M.A.R.T.(Error/Test) & Temperature"),
    QT_TRANSLATE_NOOP("TString", "Estimation"),
    // 190
    QT_TRANSLATE_NOOP("TString", "Please wait..."),
    QT_TRANSLATE_NOOP("TString", "Local"),
    QT_TRANSLATE_NOOP("TString", "Path"),
    QT_TRANSLATE_NOOP("TString", "File Name"),
    QT_TRANSLATE_NOOP("TString", "No USB Device"),
    QT_TRANSLATE_NOOP("TString", "No HDD"),
    QT_TRANSLATE_NOOP("TString", "Full"),
    QT_TRANSLATE_NOOP("TString", "Clear"),
    QT_TRANSLATE_NOOP("TString", "Pan Speed"),
    QT_TRANSLATE_NOOP("TString", "Tilt Speed"),
    // 200
    QT_TRANSLATE_NOOP("TString", "Tour"),
    QT_TRANSLATE_NOOP("TString", "Preset"),
    QT_TRANSLATE_NOOP("TString", "Focus"),
    QT_TRANSLATE_NOOP("TString", "IRIS"),
    QT_TRANSLATE_NOOP("TString", "Failed"),
    QT_TRANSLATE_NOOP("TString", "Warning"),
    QT_TRANSLATE_NOOP("TString", "The password was not correctly confirmed"),
    QT_TRANSLATE_NOOP("TString", "System Start"),
    QT_TRANSLATE_NOOP("TString", "System Shutdown"),
    QT_TRANSLATE_NOOP("TString", "System Upgrade"),
    // 210
    QT_TRANSLATE_NOOP("TString", "Abnormal Reset"),
    QT_TRANSLATE_NOOP("TString", "Panic Recording Start"),
    QT_TRANSLATE_NOOP("TString", "Panic Recording Stop"),
    QT_TRANSLATE_NOOP("TString", "Log-In"),
    QT_TRANSLATE_NOOP("TString", "Log-Out"),
    QT_TRANSLATE_NOOP("TString", "Auto-Out"),
    QT_TRANSLATE_NOOP("TString", "Setup Start"),
    QT_TRANSLATE_NOOP("TString", "Setup Stop"),
    QT_TRANSLATE_NOOP("TString", "Search Start"),
    QT_TRANSLATE_NOOP("TString", "Search Stop"),
    // 220
    QT_TRANSLATE_NOOP("TString", "Backup Start"),
    QT_TRANSLATE_NOOP("TString", "Backup Stop"),
    QT_TRANSLATE_NOOP("TString", "PTZ Start"),
    QT_TRANSLATE_NOOP("TString", "PTZ Stop"),
    QT_TRANSLATE_NOOP("TString", "Network Connect"),
    QT_TRANSLATE_NOOP("TString", "Network Upgrade"),
    QT_TRANSLATE_NOOP("TString", "Email Send"),
    QT_TRANSLATE_NOOP("TString", "Network Cable Connected"),
    QT_TRANSLATE_NOOP("TString", "Network Cable Disconnected"),
    QT_TRANSLATE_NOOP("TString", "NTP Time Change"),
    // 230
    QT_TRANSLATE_NOOP("TString", "S.M.A.R.T Error"),
    QT_TRANSLATE_NOOP("TString", "HDD Overheating"),
    QT_TRANSLATE_NOOP("TString", "Same File Exist"),
    QT_TRANSLATE_NOOP("TString", "Same Id Exist"),
    QT_TRANSLATE_NOOP("TString", "Enter"),
    QT_TRANSLATE_NOOP("TString", "Are You Sure"),
    QT_TRANSLATE_NOOP("TString", "No Data"),
    QT_TRANSLATE_NOOP("TString", "No Space (More Than 50MB)"),
    QT_TRANSLATE_NOOP("TString", "Time Changed"),
    QT_TRANSLATE_NOOP("TString", "Run"),
    // 240
    QT_TRANSLATE_NOOP("TString", "Stop By User"),
    QT_TRANSLATE_NOOP("TString", "Download"),
    QT_TRANSLATE_NOOP("TString", "Updating"),
    QT_TRANSLATE_NOOP("TString", "Maximum FPS is"),
    QT_TRANSLATE_NOOP("TString", "Copy Files"),
    QT_TRANSLATE_NOOP("TString", "Checking Checksum"),
    QT_TRANSLATE_NOOP("TString", "Checksum Mismatch"),
    QT_TRANSLATE_NOOP("TString", "Checksum Ok"),
    QT_TRANSLATE_NOOP("TString", "Downloading"),
    QT_TRANSLATE_NOOP("TString", "Uploading"),
    // 250
    QT_TRANSLATE_NOOP("TString", "Out Of Range"),
    QT_TRANSLATE_NOOP("TString", "Overheating"),
    QT_TRANSLATE_NOOP("TString", "Invalid Data"),
    QT_TRANSLATE_NOOP("TString", "Current version"),
    QT_TRANSLATE_NOOP("TString", "New version"),
    QT_TRANSLATE_NOOP("TString", "Sequence dwell time"),
    QT_TRANSLATE_NOOP("TString", "Format"),
    QT_TRANSLATE_NOOP("TString", "Type old password"),
    QT_TRANSLATE_NOOP("TString", "Type new password"),
    QT_TRANSLATE_NOOP("TString", "Confirm password"),
    // 260
    QT_TRANSLATE_NOOP("TString", "Preset dwell time"),
    QT_TRANSLATE_NOOP("TString", "Type password"),
    QT_TRANSLATE_NOOP("TString", "Type name"),
    QT_TRANSLATE_NOOP("TString", "Type DVR name"),
    QT_TRANSLATE_NOOP("TString", "Type IP"),
    QT_TRANSLATE_NOOP("TString", "Type Subnet mask"),
    QT_TRANSLATE_NOOP("TString", "Type Gateway"),
    QT_TRANSLATE_NOOP("TString", "Type DNS IP"),
    QT_TRANSLATE_NOOP("TString", "Type ID"),
    QT_TRANSLATE_NOOP("TString", "Type Domain"),
    // 270
    QT_TRANSLATE_NOOP("TString", "Type Server"),
    QT_TRANSLATE_NOOP("TString", "Type Receiptor"),
    QT_TRANSLATE_NOOP("TString", "Type Sender"),
    QT_TRANSLATE_NOOP("TString", "Type Port"),
    QT_TRANSLATE_NOOP("TString", "Type Account"),
    QT_TRANSLATE_NOOP("TString", "Date Format"),
    QT_TRANSLATE_NOOP("TString", "Time Format"),
    QT_TRANSLATE_NOOP("TString", "Remote Setup"),
    QT_TRANSLATE_NOOP("TString", "DVR Busy!!"),
    QT_TRANSLATE_NOOP("TString", "Failed!! Invalid Setting!!"),
    // 280
    QT_TRANSLATE_NOOP("TString", "Export System Log File"),
    QT_TRANSLATE_NOOP("TString", "Text Files (*.txt)"),
    QT_TRANSLATE_NOOP("TString", "Import Configuration File"),
    QT_TRANSLATE_NOOP("TString", "Failded!! Invalid Configuration File!!"),
    QT_TRANSLATE_NOOP("TString", "Configuration Files (*.conf)"),
    QT_TRANSLATE_NOOP("TString", "Export Configuration File"),
    QT_TRANSLATE_NOOP("TString", "Open Firmware File"),
    QT_TRANSLATE_NOOP("TString", "Firmware Files (*.fwr)"),
    QT_TRANSLATE_NOOP("TString", "Firmware Upgrade"),
    QT_TRANSLATE_NOOP("TString", "HDD Check"),
    // 290
    QT_TRANSLATE_NOOP("TString", "LogIn failed"),
    QT_TRANSLATE_NOOP("TString", "USB Detected"),
    QT_TRANSLATE_NOOP("TString", "USB Mount"),
    QT_TRANSLATE_NOOP("TString", "Configuration Import"),
    QT_TRANSLATE_NOOP("TString", "Default Configuration"),
    QT_TRANSLATE_NOOP("TString", "Mount failed"),
    QT_TRANSLATE_NOOP("TString", "You do not have permission"),
    QT_TRANSLATE_NOOP("TString", "Clear All"),
    QT_TRANSLATE_NOOP("TString", "Search Option"),
    QT_TRANSLATE_NOOP("TString", "Default Mode"),
    // 300
    QT_TRANSLATE_NOOP("TString", "Default Event"),
    QT_TRANSLATE_NOOP("TString", "Default Channel"),
    QT_TRANSLATE_NOOP("TString", "Default Interval"),
    QT_TRANSLATE_NOOP("TString", "Search failed"),
    QT_TRANSLATE_NOOP("TString", "DVR Name"),
    QT_TRANSLATE_NOOP("TString", "Firmware version"),
    QT_TRANSLATE_NOOP("TString", "Firmware File import"),
    QT_TRANSLATE_NOOP("TString", "Configuration File import"),
    QT_TRANSLATE_NOOP("TString", "Configuration File export"),
    QT_TRANSLATE_NOOP("TString", "DDNS Type"),
    // 310
    QT_TRANSLATE_NOOP("TString", "DDNS Password"),
    QT_TRANSLATE_NOOP("TString", "DDNS Test"),
    QT_TRANSLATE_NOOP("TString", "UPNP Test"),
    QT_TRANSLATE_NOOP("TString", "VGA Resolution"),
    QT_TRANSLATE_NOOP("TString", "NTP Server"),
    QT_TRANSLATE_NOOP("TString", "NTP Check"),
    QT_TRANSLATE_NOOP("TString", "SMTP Server"),
    QT_TRANSLATE_NOOP("TString", "E-mail On"),
    QT_TRANSLATE_NOOP("TString", "E-mail Test"),
    QT_TRANSLATE_NOOP("TString", "Event Set"),
    // 320
    QT_TRANSLATE_NOOP("TString", "Rec Type"),
    QT_TRANSLATE_NOOP("TString", "Audio Rec"),
    QT_TRANSLATE_NOOP("TString", "Continuous Recording"),
    QT_TRANSLATE_NOOP("TString", "Event Recording"),
    QT_TRANSLATE_NOOP("TString", "Schedule On"),
    QT_TRANSLATE_NOOP("TString", "Holiday On"),
    QT_TRANSLATE_NOOP("TString", "S.M.A.R.T. On"),
    QT_TRANSLATE_NOOP("TString", "Check Day"),
    QT_TRANSLATE_NOOP("TString", "Check Time"),
    QT_TRANSLATE_NOOP("TString", "Watch User"),
    // 330
    QT_TRANSLATE_NOOP("TString", "Search User"),
    QT_TRANSLATE_NOOP("TString", "Setup User"),
    QT_TRANSLATE_NOOP("TString", "Auto Deletion"),
    QT_TRANSLATE_NOOP("TString", "SystemLog File export"),
    QT_TRANSLATE_NOOP("TString", "Camera Setup"),
    QT_TRANSLATE_NOOP("TString", "NTP Sync"),
    QT_TRANSLATE_NOOP("TString", "SystemLog export"),
    QT_TRANSLATE_NOOP("TString", "Configuration export"),
    QT_TRANSLATE_NOOP("TString", "DB Rebuild"),
    QT_TRANSLATE_NOOP("TString", "DB Check"),
    // 340
    QT_TRANSLATE_NOOP("TString", "You may now safely unplug the power"),
    QT_TRANSLATE_NOOP("TString", "to turn the unit off"),
    QT_TRANSLATE_NOOP("TString", "Be in use device, do not backup"),
    QT_TRANSLATE_NOOP("TString", "Private Zone"),
    QT_TRANSLATE_NOOP("TString", "PIP Show"),
    QT_TRANSLATE_NOOP("TString", "Make ISO Image"),
    QT_TRANSLATE_NOOP("TString", "Make ISO Image Failed"),
    QT_TRANSLATE_NOOP("TString", "Burning"),
    QT_TRANSLATE_NOOP("TString", "Burning Success"),
    QT_TRANSLATE_NOOP("TString", "Burning Failed"),
    // 350
    QT_TRANSLATE_NOOP("TString", "Fixating"),
    QT_TRANSLATE_NOOP("TString", "Sender"),
    QT_TRANSLATE_NOOP("TString", "Receiptor"),
    QT_TRANSLATE_NOOP("TString", "Control"),
    QT_TRANSLATE_NOOP("TString", "Mirroring"),
    QT_TRANSLATE_NOOP("TString", "Did not have enough HDD space"),
    QT_TRANSLATE_NOOP("TString", "Port Forwarding"),
    QT_TRANSLATE_NOOP("TString", "To use this function must be formatted, continue"),
    QT_TRANSLATE_NOOP("TString", "Sensor Type"),
    QT_TRANSLATE_NOOP("TString", "Auto hide"),
    // 360
    QT_TRANSLATE_NOOP("TString", "Show always"),
    QT_TRANSLATE_NOOP("TString", "Hide always"),
    QT_TRANSLATE_NOOP("TString", "Time is overlapped"),
    QT_TRANSLATE_NOOP("TString", "The latest data load, continue"),
    QT_TRANSLATE_NOOP("TString", "Alarm"),
    QT_TRANSLATE_NOOP("TString", "Add Image"),
    QT_TRANSLATE_NOOP("TString", "Mode"),
    QT_TRANSLATE_NOOP("TString", "Switching"),
    QT_TRANSLATE_NOOP("TString", "Full"),
    QT_TRANSLATE_NOOP("TString", "Quad"),
    // 370
    QT_TRANSLATE_NOOP("TString", "Bandwidth"),
    QT_TRANSLATE_NOOP("TString", "Full Screen 4:3 Ratio"),
    QT_TRANSLATE_NOOP("TString", "uPNP Test"),
    QT_TRANSLATE_NOOP("TString", "DVR"),
    QT_TRANSLATE_NOOP("TString", "eSATA1"),
    QT_TRANSLATE_NOOP("TString", "eSATA2"),
    QT_TRANSLATE_NOOP("TString", "POS"),
    QT_TRANSLATE_NOOP("TString", "Thumbnail"),
    QT_TRANSLATE_NOOP("TString", "Panorama"),
    QT_TRANSLATE_NOOP("TString", "Mode"),
    // 380
    QT_TRANSLATE_NOOP("TString", "Filter"),
    QT_TRANSLATE_NOOP("TString", "Channel"),
    QT_TRANSLATE_NOOP("TString", "Interval"),
    QT_TRANSLATE_NOOP("TString", "All Frames"),
    QT_TRANSLATE_NOOP("TString", "Start Word"),
    QT_TRANSLATE_NOOP("TString", "End Word"),
    QT_TRANSLATE_NOOP("TString", "Ignore Word"),
    QT_TRANSLATE_NOOP("TString", "Number of add line"),
    QT_TRANSLATE_NOOP("TString", "Text Overlaying Duration"),
    QT_TRANSLATE_NOOP("TString", "Overlay Position"),
    // 390
    QT_TRANSLATE_NOOP("TString", "Upper Left"),
    QT_TRANSLATE_NOOP("TString", "Bottom Left"),
    QT_TRANSLATE_NOOP("TString", "Upper Right"),
    QT_TRANSLATE_NOOP("TString", "Bottom Right"),
    QT_TRANSLATE_NOOP("TString", "Spot Popup"),
    QT_TRANSLATE_NOOP("TString", "Audio Input"),
    QT_TRANSLATE_NOOP("TString", "Show Pos"),
    QT_TRANSLATE_NOOP("TString", "Estimated Recording Days"),
    QT_TRANSLATE_NOOP("TString", "Percent"),
    QT_TRANSLATE_NOOP("TString", "Oldest Date"),
    // 400
    QT_TRANSLATE_NOOP("TString", "Display Hdd Usage"),
    QT_TRANSLATE_NOOP("TString", "Serial"),
    QT_TRANSLATE_NOOP("TString", "VARDEK"),
    QT_TRANSLATE_NOOP("TString", "UART"),
    QT_TRANSLATE_NOOP("TString", "Event Log"),
    QT_TRANSLATE_NOOP("TString", "Server"),
    QT_TRANSLATE_NOOP("TString", "Protocol"),
    QT_TRANSLATE_NOOP("TString", "Inactivity Sec"),
    QT_TRANSLATE_NOOP("TString", "Data Packing Time"),
    QT_TRANSLATE_NOOP("TString", "Data Packing Size"),
    // 410
    QT_TRANSLATE_NOOP("TString", "Key Buzzer"),
};

// One row per selectable language. The name does double duty: it is the text that languageName and
// languageList hand out, and the identifier that setLanguage searches for. Changing a spelling
// therefore means that a caller still passing the old one no longer finds the language.
struct Language {
    const char* name;
    // Path of a compiled translation file. The leading ":/" makes Qt look among the resources
    // built into the program rather than on the disk.
    const char* resource;
};

// A row's position is also the index of its translator in m_translators, so the two must stay in
// step; the constructor and setLanguage both rely on it. Too many rows for LanguageCount fail to
// compile, while too few would leave rows with null pointers at the end. Reordering rows changes
// the numbers that languageName accepts and the order of languageList. English has a row and a
// translation file like the others, although its texts are already in the source table.
const Language kLanguages[TString::LanguageCount] = {
    {"Chinese", ":/lang_chn.qm"},   {"Deutsch", ":/lang_deu.qm"},    {"English", ":/lang_eng.qm"},
    {"Espanol", ":/lang_esp.qm"},   {"French", ":/lang_fra.qm"},     {"Hebrew", ":/lang_heb.qm"},
    {"Italian", ":/lang_ita.qm"},   {"Japanese", ":/lang_jpn.qm"},   {"Korean", ":/lang_kor.qm"},
    {"Polish", ":/lang_pol.qm"},    {"Portuguese", ":/lang_por.qm"}, {"Russian", ":/lang_rus.qm"},
    {"Taiwanese", ":/lang_tpe.qm"}, {"Turkey", ":/lang_tuk.qm"},     {"Thai", ":/lang_tai.qm"},
    {"Hungarian", ":/lang_hun.qm"},
};

} // namespace

// Loading only fills the translators; none is installed here. Until setLanguage is called, lookups
// find no translation from this class and yield the English texts. Reading the files up front
// means that a later switch only removes one translator and installs another, without loading
// anything.
TString::TString()
{
    // a missing translation leaves its translator empty: that language shows the English texts
    for (int i = 0; i < LanguageCount; ++i) m_translators[i].load(QString::fromLatin1(kLanguages[i].resource));
}

// Goes from the id to the English text, and from there to the translation in the installed
// translator. The result is a separate string that does not follow a later change of language, so
// whoever displays it has to ask again after setLanguage. Id 23 gives "OK" or its translation.
QString TString::text(int id) const
{
    const char* source = sourceText(id);
    // Covers ids outside the table as well as the empty slot at id 170. Both end as an empty
    // string, so a wrong id shows up as a blank label and not as a crash.
    if (!source) return QString();
    // The context must be the one used in the QT_TRANSLATE_NOOP entries, since Qt searches by
    // context and source text together. The id plays no part in that search: ids 46 and 122 are
    // both "High" and so share one translation, while "System Log" at 18 and "System log" at 86
    // differ in case and are separate keys. Correcting the spelling of an English text also
    // changes its key, and the old translation is no longer found until the translation files
    // follow. Without a match, translate returns the source text itself.
    return QCoreApplication::translate("TString", source);
}

// Returns a pointer to a string literal, which stays valid for the whole run and must not be
// freed. A null result is a regular outcome that callers have to expect, either from an id out of
// range or from a slot that holds nullptr.
const char* TString::sourceText(int id)
{
    // Valid ids run from 0 to TextCount - 1. The test comes before the table access because an id
    // such as -1 would otherwise read memory in front of kTexts.
    if (id < 0 || id >= TextCount) return nullptr;
    // The id is the plain position in kTexts, so inserting or removing an entry in the middle
    // shifts the meaning of every id after it. This is why the unused id 170 keeps a nullptr
    // placeholder: without it, "CH" would move from 171 to 170. Initialisers beyond TextCount fail
    // to compile, while slots left without one are null and behave like id 170.
    return kTexts[id];
}

// Lookup for code that holds no TString of its own. It uses the shared object in g_obj when there
// is one and the English table otherwise, so it also works early in the start-up, before that
// object has been set.
QString TString::uiText(int id)
{
    // The pointer is tested for null only, so g_obj.string has to be either null or a live object;
    // it must be cleared if the object goes away while texts can still be requested.
    if (g_obj.string) return g_obj.string->text(id);
    // Needs no null test of its own, because fromUtf8 turns a null pointer into a null string. An
    // invalid id therefore gives the same empty result here as through text().
    return QString::fromUtf8(sourceText(id));
}

// Replaces the translator of oldName by that of newName and then sets the application font. The
// object does not remember which language is active, so the caller must pass the right old name.
// With a wrong one the earlier translator stays installed; Qt asks the newest translator first,
// but a text missing there would then appear in the earlier language instead of English.
void TString::setLanguage(const QString& newName, const QString& oldName)
{
    // Either lookup may give -1 for an empty or unknown name, and the matching step below is then
    // skipped. An empty old name thus suits the first call, when nothing is installed yet. An
    // unknown new name removes the old translation and leaves the English texts.
    const int n = indexOfLanguage(newName);
    const int o = indexOfLanguage(oldName);
    // Removal comes before installation so that passing the same name twice still works: the
    // translator is taken out and put back. In the opposite order, the removal would take out the
    // very translator that had just been requested.
    if (o >= 0) QCoreApplication::removeTranslator(&m_translators[o]);
    // The application keeps only a pointer, so the translators remain members of this object and
    // must live as long as they are in use; a QTranslator takes itself out of the application when
    // it is destroyed. Qt announces the change with a LanguageChange event, which widgets can use
    // to fetch their texts again.
    if (n >= 0) QCoreApplication::installTranslator(&m_translators[n]);

    // A default-constructed QFont starts from the current application font. Properties not set
    // below, such as italics, are therefore carried over from one language change to the next.
    QFont font;
    // The family depends on newName alone, whether or not its translation was found. The names
    // compared here repeat spellings from kLanguages, and a change made only in that table would
    // quietly send the language to the last branch. That branch serves the remaining languages as
    // well as unknown names. If a family is not installed on the system, Qt substitutes another
    // one.
    if (newName == QLatin1String("Japanese"))
        font.setFamily(QStringLiteral("Meiryo"));
    else if (newName == QLatin1String("Chinese") || newName == QLatin1String("Taiwanese"))
        font.setFamily(QStringLiteral("SimHei"));
    else if (newName == QLatin1String("Korean"))
        font.setFamily(QStringLiteral("Dotum"));
    else
        font.setFamily(QStringLiteral("Tahoma"));
    // A size in pixels stays the same whatever DPI the screen reports, while a size in points
    // would grow with it and could overrun layouts of fixed size.
    font.setPixelSize(12);
    // 75 equals QFont::Bold on the scale of 0 to 99 that this integer argument uses, where normal
    // text is 50.
    font.setWeight(75);
    // Absolute spacing is an amount added between letters, so 0.0 leaves the font's own spacing
    // unchanged. With QFont::PercentageSpacing the neutral value would be 100 instead.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
    // Word spacing is an extra amount as well: each gap between words becomes one pixel wider.
    font.setWordSpacing(1.0);
    // This is a request to Qt's font matching, not a change to the glyphs: a proportional family
    // that is found by its name keeps its varying letter widths.
    font.setFixedPitch(true);
    // Comes last because the application receives a copy; changes to the local font after this
    // call would have no effect. The font applies across the application, though a widget that
    // sets font properties of its own keeps those.
    QApplication::setFont(font);
}

// Searches the names from the front and returns the position, which is valid for kLanguages and
// m_translators alike: "Korean" gives 8. The comparison is exact and case-sensitive, so "korean"
// gives -1.
int TString::indexOfLanguage(const QString& name) const
{
    for (int i = 0; i < LanguageCount; ++i)
        if (name == QLatin1String(kLanguages[i].name)) return i;
    // Callers must test for this value before using the result as an index, as setLanguage does
    // with both of its lookups.
    return -1;
}

// The reverse of indexOfLanguage: position 2 gives "English", and looking that name up gives 2
// again.
QString TString::languageName(int pos) const
{
    // A position out of range, such as the -1 of a list without a selection, gives an empty name.
    // indexOfLanguage turns that back into -1, so setLanguage would install no translator for it.
    if (pos < 0 || pos >= LanguageCount) return QString();
    return QString::fromLatin1(kLanguages[pos].name);
}

// Builds a new list on each call, in the order of kLanguages. A position in this list can
// therefore be passed straight to languageName, but only as long as the caller does not sort or
// filter the list.
QStringList TString::languageList() const
{
    QStringList list;
    for (const Language& l : kLanguages) list << QString::fromLatin1(l.name);
    return list;
}
