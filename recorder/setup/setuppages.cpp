/*
 * Ties each setup page id to its menu place, its settings sections, its action codes and the
 * function that makes the page, all in one constant table. Lookups by id scan that table and hand
 * out pointers into it, which stay valid for the whole run and must not be deleted. The preview
 * test goes through the same lookup. The category helpers do not read the table: they work from
 * the category list and from the numbering of the ids.
 */
#include "setup/setuppages.h"

#include "app/tproperty.h"
#include "dvr/setupacts.h"
#include "setup/tsetupaddr.h"
#include "setup/tsetupalarm.h"
#include "setup/tsetupaudio.h"
#include "setup/tsetupcamera.h"
#include "setup/tsetupcolor.h"
#include "setup/tsetupconfig.h"
#include "setup/tsetupctrl.h"
#include "setup/tsetupddns.h"
#include "setup/tsetupdisp.h"
#include "setup/tsetupdt.h"
#include "setup/tsetupemail.h"
#include "setup/tsetupeventin.h"
#include "setup/tsetupgroup.h"
#include "setup/tsetupholiday.h"
#include "setup/tsetupmotion.h"
#include "setup/tsetupnetctrl.h"
#include "setup/tsetuposd.h"
#include "setup/tsetupport.h"
#include "setup/tsetuppos.h"
#include "setup/tsetupprivate.h"
#include "setup/tsetupptz.h"
#include "setup/tsetuprecord.h"
#include "setup/tsetupschedule.h"
#include "setup/tsetupslog.h"
#include "setup/tsetupsmart.h"
#include "setup/tsetupspot.h"
#include "setup/tsetupstatus.h"
#include "setup/tsetupstrg.h"
#include "setup/tsetupuser.h"

namespace
{

// Fields are filled by position, in the order of SetupPageInfo, so two swapped ints still compile.
// A non-zero show request stands in the row's action list as well; a new row should keep that up.
// An empty section list, as for Btn_Network_Status, leaves Apply no section to apply. The brace
// lists live as long as the table, and a copied row would still point into them. The last field is
// only a function pointer: no page is constructed until someone calls it.
const SetupPageInfo kPages[] = {
    // Display
    {Btn_Display_Osd,
     Btn_Display,
     15,
     {IDX_PROP_OSD, IDX_PROP_DTFORM, IDX_PROP_INFO},
     0,
     false,
     {Act_OsdAlpha},
     &makePage<TSetupOsd>},
    {Btn_Display_Disp, Btn_Display, 3, {IDX_PROP_DISPLAY}, 0, false, {Act_VgaReso}, &makePage<TSetupDisp>},
    {Btn_Display_Spot, Btn_Display, 4, {IDX_PROP_SPOT}, 0, false, {}, &makePage<TSetupSpot>},
    {Btn_Display_Color,
     Btn_Display,
     67,
     {IDX_PROP_COLOR},
     0,
     true,
     {Act_ColorAll, Act_ColorBright, Act_ColorContrast, Act_ColorSat, Act_ColorHue},
     &makePage<TSetupColor>},
    // Record
    {Btn_Record_Record, Btn_Record, 5, {IDX_PROP_RECORD}, Act_InfoStrg, false, {Act_InfoStrg}, &makePage<TSetupRecord>},
    {Btn_Record_Group, Btn_Record, 68, {IDX_PROP_GROUP}, Act_InfoStrg, false, {Act_InfoStrg}, &makePage<TSetupGroup>},
    {Btn_Record_Schedule, Btn_Record, 69, {IDX_PROP_SCHEDULE}, 0, false, {}, &makePage<TSetupSchedule>},
    {Btn_Record_Holiday, Btn_Record, 60, {IDX_PROP_HOLIDAY}, 0, false, {}, &makePage<TSetupHoliday>},
    {Btn_Record_Eventin, Btn_Record, 70, {IDX_PROP_EVENT}, 0, false, {}, &makePage<TSetupEventin>},
    // Device
    {Btn_Device_Camera, Btn_Device, 71, {IDX_PROP_CAM}, 0, false, {}, &makePage<TSetupCamera>},
    {Btn_Device_Private, Btn_Device, 343, {IDX_PROP_PRIVATE}, 0, true, {Act_PrivacyArea}, &makePage<TSetupPrivate>},
    {Btn_Device_Audio, Btn_Device, 72, {IDX_PROP_AUDIO}, 0, false, {Act_AudioSet}, &makePage<TSetupAudio>},
    {Btn_Device_Motion,
     Btn_Device,
     73,
     {IDX_PROP_MOTION},
     0,
     true,
     {Act_MotionArea, Act_MotionSens, Act_MotionTrace},
     &makePage<TSetupMotion>},
    {Btn_Device_Alarm, Btn_Device, 74, {IDX_PROP_ALARM}, 0, false, {}, &makePage<TSetupAlarm>},
    {Btn_Device_Ptz,
     Btn_Device,
     13,
     {IDX_PROP_PTZ},
     0,
     true,
     {Act_PtzSet, 52, 53, 54, Act_PtzMoveLast},
     &makePage<TSetupPtz>},
    {Btn_Device_Ctrl, Btn_Device, 75, {IDX_PROP_CONTROL}, 0, false, {}, &makePage<TSetupCtrl>},
    {Btn_Device_Pos, Btn_Device, 376, {IDX_PROP_POS}, Act_InfoPos, false, {Act_InfoPos}, &makePage<TSetupPos>},
    // Network
    {Btn_Network_Addr, Btn_Network, 76, {IDX_PROP_NETADDR}, 0, false, {Act_InfoDhcp}, &makePage<TSetupAddr>},
    {Btn_Network_Port,
     Btn_Network,
     77,
     {IDX_PROP_NETPORT},
     Act_InfoUpnp,
     false,
     {Act_TestUpnp, Act_InfoUpnp},
     &makePage<TSetupPort>},
    {Btn_Network_Ddns,
     Btn_Network,
     78,
     {IDX_PROP_DDNS},
     Act_InfoDdns,
     false,
     {Act_TestDdns, Act_InfoDdns},
     &makePage<TSetupDdns>},
    {Btn_Network_Email, Btn_Network, 80, {IDX_PROP_EMAIL}, 0, false, {Act_TestEmail}, &makePage<TSetupEmail>},
    {Btn_Network_NetCtrl, Btn_Network, 353, {IDX_PROP_NETCTRL}, 0, false, {}, &makePage<TSetupNetCtrl>},
    {Btn_Network_Status, Btn_Network, 79, {}, Act_InfoNet, false, {Act_InfoNet}, &makePage<TSetupStatus>},
    // System
    {Btn_System_Dt, Btn_System, 81, {IDX_PROP_DT}, 0, false, {Act_SyncNtp}, &makePage<TSetupDt>},
    {Btn_System_User, Btn_System, 82, {IDX_PROP_USER}, 0, false, {}, &makePage<TSetupUser>},
    {Btn_System_Strg,
     Btn_System,
     84,
     {IDX_PROP_STORAGE},
     Act_InfoStrg,
     false,
     {Act_InfoStrg, Act_StrgFormat, Act_StrgCheck},
     &makePage<TSetupStrg>},
    {Btn_System_Smart, Btn_System, 85, {IDX_PROP_SMART}, 0, false, {Act_InfoSmart}, &makePage<TSetupSmart>},
    {Btn_System_Slog,
     Btn_System,
     86,
     {},
     0,
     false,
     {Act_LogInit, Act_LogRefresh, Act_LogPage, Act_LogExport, Act_DetectExtSd, Act_OpenExtSd},
     &makePage<TSetupSlog>},
    {Btn_System_Config,
     Btn_System,
     90,
     {},
     0,
     false,
     {Act_DetectExtSd, Act_OpenExtSd, Act_ConfUpgrade, Act_ConfExport, Act_ConfImport, Act_ConfDefault,
      Act_ServiceBoardTest, Act_ServiceConfFile, Act_ServiceLogClear, Act_ServiceFormat},
     &makePage<TSetupConfig>},
};

} // namespace

// Scans from the top and stops at the first match, so ids must be unique: a second row with the
// same id would never be found here. Test the result for null before using it.
const SetupPageInfo* setupPage(int id)
{
    for (const SetupPageInfo& p : kPages)
        if (p.id == id) return &p;
    return nullptr;
}

// Together with setupPagesEnd this gives a half-open range over one array, so a loop from one to
// the other meets every row once, in table order.
const SetupPageInfo* setupPagesBegin()
{
    return std::begin(kPages);
}

const SetupPageInfo* setupPagesEnd()
{
    // One past the last row: compare with it, never dereference it.
    return std::end(kPages);
}

bool isSetupCategory(int id)
{
    for (int c : kSetupCategories)
        if (c == id) return true;
    return false;
}

// Takes the id right after the category's own as its first page without checking the table, so the
// ids must keep that numbering when pages are added or moved. An id that is no category gives -1.
int firstPageOf(int category)
{
    return isSetupCategory(category) ? category + 1 : -1;
}

bool isPreviewPage(int id)
{
    const SetupPageInfo* p = setupPage(id);
    // The null test comes first, so an id without a row counts as a page without preview.
    return p && p->preview;
}
