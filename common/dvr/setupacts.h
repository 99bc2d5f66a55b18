#pragma once

// The setup frame's number space, shared by the setup pages, the main window, the settings-apply thread and the
// remote-setup packets: the frame's buttons, categories and pages (a page id is also its window id and its Apply
// request), then the action codes of the requests and of the answers the main window sends back.
enum SetupPage {
    Btn_Shutdown = 0,
    Btn_Ok = 1,
    Btn_Cancel = 2,
    Btn_Display = 3, // category
    Btn_Display_Osd = 4,
    Btn_Display_Disp = 5,
    Btn_Display_Spot = 6,
    Btn_Display_Color = 7,
    Btn_Record = 8, // category
    Btn_Record_Record = 9,
    Btn_Record_Group = 10,
    Btn_Record_Schedule = 11,
    Btn_Record_Holiday = 12,
    Btn_Record_Eventin = 13,
    Btn_Device = 14, // category
    Btn_Device_Camera = 15,
    Btn_Device_Private = 16,
    Btn_Device_Audio = 17,
    Btn_Device_Motion = 18,
    Btn_Device_Alarm = 19,
    Btn_Device_Ptz = 20,
    Btn_Device_Ctrl = 21,
    Btn_Device_Pos = 22,
    Btn_Network = 23, // category
    Btn_Network_Addr = 24,
    Btn_Network_Port = 25,
    Btn_Network_Ddns = 26,
    Btn_Network_Email = 27,
    Btn_Network_NetCtrl = 28,
    Btn_Network_Status = 29,
    Btn_System = 30, // category
    Btn_System_Dt = 31,
    Btn_System_User = 32,
    Btn_System_Strg = 33,
    Btn_System_Smart = 34,
    Btn_System_Slog = 35,
    Btn_System_Config = 36,
};

// True for the ids of pages (4..36 without the category ids), whose request is their Apply.
constexpr bool isSetupPage(int id)
{
    return id >= Btn_Display_Osd && id <= Btn_System_Config && id != Btn_Record && id != Btn_Device &&
           id != Btn_Network && id != Btn_System;
}

// Action codes of the setup pages' requests (the act of a setup request, local or from the network packet) and of
// the main window's answers (the Info codes).
enum SetupAct {
    Act_Shutdown = 0,
    Act_Ok = 1,
    Act_Cancel = 2,
    // live previews, carried out at once (TMain::runSetupLive)
    Act_OsdAlpha = 37,
    Act_ColorAll = 38,
    Act_ColorBright = 39,
    Act_ColorContrast = 40,
    Act_ColorSat = 41,
    Act_ColorHue = 42,
    Act_VgaReso = 43,
    Act_PrivacyArea = 44,
    Act_AudioSet = 45,
    Act_MotionArea = 46,
    Act_MotionSens = 47,
    Act_InfoMotion = 48, // answer only
    Act_MotionTrace = 49,
    Act_MotionRedraw = 50, // answer only
    Act_PtzSet = 51,
    Act_PtzMove = 52, // 52..55: the four directions in button order
    Act_PtzMoveLast = 55,
    // queries answered to the frame, and the network-service tests (TMain::runSetupTest)
    Act_InfoPos = 57,
    Act_InfoDhcp = 58,
    Act_TestUpnp = 59,
    Act_InfoUpnp = 60,
    Act_TestDdns = 61,
    Act_InfoDdns = 62,
    Act_TestEmail = 63,
    Act_InfoNet = 64,
    Act_SyncNtp = 65,
    Act_InfoStrg = 66,
    Act_StrgFormat = 67,
    Act_StrgCheck = 68,
    Act_InfoSmart = 69,
    Act_LogInit = 70,
    Act_LogRefresh = 71,
    Act_LogPage = 72,
    Act_LogExport = 73,
    Act_DetectExtSd = 74,
    Act_OpenExtSd = 75,
    Act_ConfUpgrade = 76,
    Act_ConfExport = 77,
    Act_ConfImport = 78,
    Act_ConfDefault = 79,
    Act_PipStart = 80,
    Act_PipEnd = 81,
    Act_PipCell = 82,
    // hidden service codes: board-test marker, configuration file, event log, all disks
    Act_ServiceBoardTest = 83,
    Act_ServiceConfFile = 84,
    Act_ServiceLogClear = 85,
    Act_ServiceFormat = 86,
    Act_ServiceFirst = Act_ServiceBoardTest,
    Act_ServiceLast = Act_ServiceFormat,
};
