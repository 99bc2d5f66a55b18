#pragma once

// The control's fixed identifiers: class ids, ProgIDs, type library and interfaces, dispatch ids, registration
// values and the ids of its texts.

#include "win/ole.h"

namespace oxwyn
{

// {CD72A6B6-C53B-4021-8136-EA703868CCDA}
constexpr CLSID CLSID_OxwynCtrl = {0xCD72A6B6, 0xC53B, 0x4021, {0x81, 0x36, 0xEA, 0x70, 0x38, 0x68, 0xCC, 0xDA}};
constexpr const char16_t* kCtrlProgId = u"OXWYN.OxwynCtrl.1";
// {7A88BD75-1CC0-4BC2-B315-08153305BB03}
constexpr CLSID CLSID_OxwynPropPage = {0x7A88BD75, 0x1CC0, 0x4BC2, {0xB3, 0x15, 0x08, 0x15, 0x33, 0x05, 0xBB, 0x03}};
constexpr const char16_t* kPropPageProgId = u"OXWYN.OxwynPropPage.1";
// type library OxwynLib {3065E888-5F23-497B-B044-1D17FFD35EA9}, version 1.0
constexpr GUID LIBID_OxwynLib = {0x3065E888, 0x5F23, 0x497B, {0xB0, 0x44, 0x1D, 0x17, 0xFF, 0xD3, 0x5E, 0xA9}};
constexpr WORD kTypeLibMajor = 1;
constexpr WORD kTypeLibMinor = 0;
// dispatch interface _DOxwyn {EA95738F-4941-431B-9005-5761189E5CBD}
constexpr IID DIID_DOxwyn = {0xEA95738F, 0x4941, 0x431B, {0x90, 0x05, 0x57, 0x61, 0x18, 0x9E, 0x5C, 0xBD}};
// event interface _DOxwynEvents {1322DE47-D5EF-4B60-A85F-B80085D60E6A} (no events)
constexpr IID DIID_DOxwynEvents = {0x1322DE47, 0xD5EF, 0x4B60, {0xA8, 0x5F, 0xB8, 0x00, 0x85, 0xD6, 0x0E, 0x6A}};

// recompose on resize, cannot link inside, inside-out, activate when visible, set client site first
constexpr DWORD kMiscStatus = 0x20191;

// the standard component categories "Controls that are safely scriptable" and "... initializable ..."
constexpr GUID CATID_SafeForScripting = {0x7DD95801, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};
constexpr GUID CATID_SafeForInitializing = {
    0x7DD95802, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};

// dispatch ids of _DOxwyn
enum DispId : DISPID {
    dispidServerIP = 1,
    dispidServerPort = 2,
    dispidServerPlaybackPort = 3,
    dispidUserID = 4,
    dispidUserPassword = 5,
    dispidMaxChannel = 6,
    dispidDivision = 7,
    dispidSetServerInfo = 8,
    dispidConnectServer = 9,
    dispidDisconnect = 10,
    dispidSetServerInfo2 = 11,
    dispidEnableRemoteSetup = 12,
    dispidServerType = 13,
    dispidVersion = 14,
    dispidTrusElevate = 15,
    dispidTrusNeedElevate = 16,
    dispidAboutBox = DISPID_ABOUTBOX,
};

// text ids of the string tables
enum StringId : UINT {
    IDS_OXWYN = 1,
    IDS_OXWYN_PPG = 2,
    IDS_OXWYN_PPG_CAPTION = 200,
    IDS_LOGIN_CAPTION = 201,
    IDS_LOGIN_ID = 202,
    IDS_LOGIN_PASSWORD = 203,
    IDS_LOGIN_OK = 204,
    IDS_LOGIN_CANCEL = 205,
    IDS_CONNECT_FAILED = 206,
    IDS_DVR = 207,
};

// the source name of the control's log lines
constexpr const char16_t* kLogSource = u"Oxwyn.AXCtrl";

} // namespace oxwyn
