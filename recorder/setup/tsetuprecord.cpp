/*
 * Edits one camera's recording settings directly in the property section: a combo change or the
 * audio button writes to the shown table's entry at once, and showCamera reads the entry back into
 * the controls. The same code serves a single table or four group tables; m_first shifts the combo
 * ids by one when a group selector stands in front. Load and days are worked out anew at each
 * paint, so a changed setting needs only an update(). Apply, Menu and leaveCheck go through
 * checkFps, which tests every table and refuses while one is over the budget.
 */
#include "setup/tsetuprecord.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_record.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QPainter>

#include <cmath>
#include <type_traits>

namespace
{

// Rows of the page below the camera row, top to bottom.
enum Row {
    // The order is the position on the page: build places row r at m_rowTop + r * RowStep. Rows
    // must not exceed the 14 rectangles of m_rowRect, so a new row needs a larger array too.
    RowType,
    RowAudio,
    RowContHeader,
    RowContRes,
    RowContFps,
    RowContQuality,
    RowEvtHeader,
    RowEvtRes,
    RowEvtFps,
    RowEvtQuality,
    RowDuration,
    RowPreAlarm,
    RowTotal,
    RowDays,
    Rows
};

// Where a setting stands and what fills it: its row, the TConfig list of its choices and the
// uiText number of its label.
struct SettingInfo {
    int row;
    int list;
    int caption;
};

// Indexed by Setting, so the order must match that enum: SetEvtFps is 5 and finds RowEvtFps with
// the frame rate list. Continuous and event settings share their lists and captions.
const SettingInfo kSettings[TSetupRecord::Settings] = {
    {RowType, IDX_DATA_REC_TYPE, 320},         {RowContRes, IDX_DATA_REC_RES, 117},
    {RowContFps, IDX_DATA_FPS, 118},           {RowContQuality, IDX_DATA_QUALITY, 119},
    {RowEvtRes, IDX_DATA_REC_RES, 117},        {RowEvtFps, IDX_DATA_FPS, 118},
    {RowEvtQuality, IDX_DATA_QUALITY, 119},    {RowDuration, IDX_DATA_REC_DUR, 136},
    {RowPreAlarm, IDX_DATA_REC_PREALARM, 187},
};

constexpr int RowStep = 26, RowHeight = 22, LabelX = 40, LabelW = 210, CtlX = 270, CtlW = 200;

// Calls f with the field of setting s in an entry (not for other settings).
template <typename Entry, typename F> void withField(Entry& e, int s, F f)
{
    switch (s) {
    case TSetupRecord::SetType:
        f(e.recType);
        break;
    case TSetupRecord::SetContRes:
        f(e.contRes);
        break;
    case TSetupRecord::SetContFps:
        f(e.contFps);
        break;
    case TSetupRecord::SetContQuality:
        f(e.contQuality);
        break;
    case TSetupRecord::SetEvtRes:
        f(e.evtRes);
        break;
    case TSetupRecord::SetEvtFps:
        f(e.evtFps);
        break;
    case TSetupRecord::SetEvtQuality:
        f(e.evtQuality);
        break;
    case TSetupRecord::SetDuration:
        f(e.evtDuration);
        break;
    case TSetupRecord::SetPreAlarm:
        f(e.preAlarm);
        break;
    default:
        break;
    }
}

// The field of setting s in an entry (0 for other settings).
int fieldOf(const RecordEntry& e, int s)
{
    int v = 0;
    withField(e, s, [&](const auto& field) { v = field; });
    return v;
}

// The combo index is cast to the field's own type, whatever its width. A setting number outside
// the enum changes nothing.
void storeField(RecordEntry& e, int s, int v)
{
    withField(e, s, [&](auto& field) { field = std::remove_reference_t<decltype(field)>(v); });
}

// May be null; videos, audios and frames then report 0, which makes validCamera false for every
// camera.
const DeviceRecord* device()
{
    return props::section<IDX_PROP_DEVICES>(0);
}

} // namespace

TSetupRecord::TSetupRecord(QWidget* frame, int id, const QSize& size) : TSetupRecord(frame, id, size, 1) {}

// With several groups, combo 0 is the group selector and the settings start at combo id 1; with
// one group they start at 0.
TSetupRecord::TSetupRecord(QWidget* frame, int id, const QSize& size, int groups)
    : TSetupPage(frame, id, size), m_groups(groups), m_first(groups > 1 ? 1 : 0)
{
}

// The result points into the property section itself, so writing through it changes the stored
// settings without a further copy step.
RecordEntry* TSetupRecord::table(int g) const
{
    if (g < 0 || g >= m_groups) return nullptr;
    if (m_groups == 1) {
        auto* rec = props::section<IDX_PROP_RECORD>(0);
        return rec ? rec->entry : nullptr;
    }
    auto* grp = props::section<IDX_PROP_GROUP>(0);
    return grp ? grp->group[g] : nullptr;
}

// Limited to kRecordCameras because this count bounds the camera index into a table, in
// validCamera as well as in the apply-to-all loop.
int TSetupRecord::videos() const
{
    const DeviceRecord* d = device();
    return d ? qBound(0, d->videos, int(kRecordCameras)) : 0;
}

int TSetupRecord::audios() const
{
    const DeviceRecord* d = device();
    return d ? d->audios : 0;
}

int TSetupRecord::frames() const
{
    const DeviceRecord* d = device();
    return d ? d->frames : 0;
}

// Has to hold before a table is indexed with m_camera; it also fails when the device reports no
// cameras.
bool TSetupRecord::validCamera() const
{
    return m_camera >= 0 && m_camera < videos() && m_group >= 0 && m_group < m_groups;
}

void TSetupRecord::build()
{
    int y = 10;
    if (m_first) {
        // the group selector above the camera row
        auto* g = new TCombo(this, 0);
        g->setGeometry(CtlX, y, CtlW, RowHeight);
        m_combo[0] = g;
        addCtl(g, Kind_Combo);
        y += 34;
    }
    const int firstCam = addCameraRow(-1);
    // Moves the camera row to y 10, or to 44 below the group selector; the setting rows then start
    // at 50 or 84.
    for (TButton* b : m_camButtons) b->move(b->x(), y);
    m_rowTop = y + 40;
    for (int r = 0; r < Rows; ++r) m_rowRect[r] = QRect(LabelX, m_rowTop + r * RowStep, LabelW, RowHeight);
    m_frameRect = QRect(20, m_rowTop - 8, width() - 40, Rows * RowStep + 12);

    int ctlOf[Settings] = {};
    for (int s = 0; s < Settings; ++s) {
        auto* c = new TCombo(this, s + m_first);
        c->setGeometry(CtlX, m_rowRect[kSettings[s].row].y(), CtlW, RowHeight);
        m_combo[s + m_first] = c;
        ctlOf[s] = addCtl(c, Kind_Combo);
        // These two buttons are registered directly after the type combo, since the links below
        // take their control indices as ctlOf[SetType] + 1 and + 2. Registering anything in
        // between would misdirect the arrow keys.
        if (s == SetType) {
            m_btnApplyAll = new TButton(this, nullptr, TString::uiText(125), BtnApplyAll, TRes::themeColor(0), -1);
            m_btnApplyAll->setGeometry(CtlX + CtlW + 16, c->y(), 110, RowHeight);
            addCtl(m_btnApplyAll, Kind_Button);
            if (!m_iconCheck) m_iconCheck.reset(TRes::makeCheckIcon());
            m_btnAudio = new TButton(this, m_iconCheck.get(), QString(), BtnAudio, TRes::themeColor(0), 5);
            const int h = TRes::size(68).height() + 4;
            m_btnAudio->setGeometry(CtlX, m_rowRect[RowAudio].y() + (RowHeight - h) / 2, h + 4, h);
            addCtl(m_btnAudio, Kind_Button);
        }
    }
    // Must follow the loop: it uses every setting combo, and the selector too on the Group page.
    fillCombos();

    // links (the common buttons' are set in init, once they exist)
    const int applyAll = ctlOf[SetType] + 1, audio = ctlOf[SetType] + 2;
    const int camUp = m_first ? 0 : To_Category;
    // Cameras are chained left and right. The last one leads on to the frame on the Group page but
    // wraps to the first on the Record page; down always goes to the type combo.
    for (int i = 0; i < CameraButtons; ++i) {
        const int right = i + 1 < CameraButtons ? firstCam + i + 1 : (m_first ? To_OwnPage : firstCam);
        link(firstCam + i, right, i ? firstCam + i - 1 : To_OwnPage, ctlOf[SetType], camUp);
    }
    if (m_first) link(0, To_OwnPage, To_OwnPage, To_Camera, To_Category);
    link(ctlOf[SetType], applyAll, To_OwnPage, audio, To_Camera);
    link(applyAll, m_first ? To_OwnPage : ctlOf[SetType], ctlOf[SetType], audio, To_Camera);
    link(audio, To_OwnPage, To_OwnPage, ctlOf[SetContRes], ctlOf[SetType]);
    // The remaining settings form one vertical chain, from the audio button above the first to
    // Apply below the last.
    for (int s = SetContRes; s < Settings; ++s)
        link(ctlOf[s], To_OwnPage, To_OwnPage, s + 1 < Settings ? ctlOf[s + 1] : To_Apply,
             s == SetContRes ? audio : ctlOf[s - 1]);
    m_lastSettingCtl = ctlOf[SetPreAlarm];
    m_fallback = m_camButtons.empty() ? nullptr : m_camButtons.front();
    m_pageButtonLeft = firstCam + CameraButtons - 1;
}

void TSetupRecord::init(QPixmap* background)
{
    // The base class has to run first, because the loop looks for m_btnApply and m_btnDefault
    // among the registered controls.
    TSetupPage::init(background);
    // Apply and Default go up to the last setting
    for (int i = 0; i < int(m_ctls.size()); ++i) {
        if (m_ctls[i].w == m_btnApply) link(i, To_Default, To_Ok, To_Category, m_lastSettingCtl);
        if (m_ctls[i].w == m_btnDefault) link(i, To_Ok, To_Apply, To_Category, m_lastSettingCtl);
    }
    evtLanguage();
}

void TSetupRecord::fillCombos()
{
    if (m_first) {
        m_combo[0]->clear();
        m_combo[0]->addItems(TConfig::getdata(IDX_DATA_REC_GROUP));
    }
    for (int s = 0; s < Settings; ++s) {
        TCombo* c = m_combo[s + m_first];
        c->clear();
        c->addItems(TConfig::getdata(kSettings[s].list));
    }
}

void TSetupRecord::retranslate()
{
    // the lists follow the encoder record as well as the language; the next show selects again
    const bool wasConnected = isVisible();
    // Disconnected during the refill, so that an index change raised by clearing or filling a
    // combo is not stored as a setting. showCamera then restores the selections from the entry.
    if (wasConnected) disconnectFrom();
    fillCombos();
    if (wasConnected) {
        connectTo();
        showCamera();
    }
    if (m_btnApplyAll) m_btnApplyAll->setCaption(TString::uiText(125));
}

void TSetupRecord::connectTo()
{
    TSetupPage::connectTo();
}

void TSetupRecord::disconnectFrom()
{
    TSetupPage::disconnectFrom();
    // This connection is made in warn, apart from the page's others. Left in place, a late OK
    // would switch the group of a page that is no longer active.
    disconnect(m_warnConn);
}

void TSetupRecord::load()
{
    showCamera();
}

void TSetupRecord::cameraChanged(int)
{
    showCamera();
}

// Selecting an index may call sl_changeIndex back. That ends there, because the group and type are
// compared with the current ones first and the other settings just store the value they already
// have.
void TSetupRecord::showCamera()
{
    if (!validCamera()) return;
    const RecordEntry* t = shownTable();
    if (!t) return;
    const RecordEntry& e = t[m_camera];
    if (m_first) m_combo[0]->setCurrentIndex(m_group);
    for (int s = 0; s < Settings; ++s) {
        TCombo* c = setting(s);
        const int v = fieldOf(e, s);
        if (v < c->count()) c->setCurrentIndex(v);
    }
    // the type may have been stored again while setting combo 0: read the entry afresh
    const RecordEntry& now = t[m_camera];
    m_btnAudio->setChecked(now.audioOn != 0);
    // Cameras past the audio inputs have no button; evtPaint leaves out the row's label by the
    // same visibility.
    m_btnAudio->setVisible(m_camera < audios());
    // Type 1 is continuous, 2 is event and 3 is both; type 0 disables all eight settings below.
    // Type 2 enables the event group with duration and pre-alarm, while type 3 enables both groups
    // but not pre-alarm.
    const bool cont = now.recType == 1 || now.recType == 3;
    const bool evt = now.recType == 2 || now.recType == 3;
    // With a single resolution in the list there is nothing to choose, so both resolution combos
    // stay disabled whatever the type.
    const bool oneRes = TConfig::getdata(IDX_DATA_REC_RES).size() == 1;
    setting(SetContRes)->setEnabled(cont && !oneRes);
    setting(SetContFps)->setEnabled(cont);
    setting(SetContQuality)->setEnabled(cont);
    setting(SetEvtRes)->setEnabled(evt && !oneRes);
    setting(SetEvtFps)->setEnabled(evt);
    setting(SetEvtQuality)->setEnabled(evt);
    setting(SetDuration)->setEnabled(evt);
    setting(SetPreAlarm)->setEnabled(evt && now.recType != 3);
    update();
}

void TSetupRecord::sl_changeIndex(int id, int index)
{
    if (!validCamera() || index < 0) return;
    if (m_first && id == 0) {
        if (index >= m_groups || index == m_group) return;
        m_group = index;
        showCamera();
        return;
    }
    // Combo id back to setting: id 3 is SetContFps on the Group page, where m_first is 1, and
    // SetContQuality on the Record page.
    const int s = id - m_first;
    if (s < 0 || s >= Settings) return;
    RecordEntry& e = shownTable()[m_camera];
    // Compared before the store, after which both would be equal. Only a real change of type calls
    // showCamera, which sets the enabled state of the other combos.
    const bool typeChanged = s == SetType && e.recType != index;
    storeField(e, s, index);
    if (typeChanged) showCamera();
    update();
}

void TSetupRecord::sl_btnclicked(int id, int state)
{
    switch (id) {
    case BtnApplyAll:
        if (validCamera()) {
            RecordEntry* t = shownTable();
            // Copies the whole entry, audio flag included, to each camera of the shown table; the
            // other groups keep theirs.
            for (int i = 0; i < videos(); ++i) t[i] = t[m_camera];
            update();
        }
        return;
    case BtnAudio:
        if (validCamera() && m_camera < audios()) {
            RecordEntry& e = shownTable()[m_camera];
            // Toggles the stored flag and then sets the button from it, so the two agree whatever
            // state the button took on the click.
            e.audioOn = e.audioOn == 0 ? 1 : 0;
            m_btnAudio->setChecked(e.audioOn != 0);
        }
        return;
    case BtnApply:
        if (!checkFps()) emit sg_action(m_id, 0, 0);
        return;
    case BtnMenu:
        if (!checkFps()) hideWnd();
        return;
    default:
        // the camera buttons and Default (which reloads through load())
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
}

// Tests the groups in order and stops at the first that fails: with 1 and 3 over, it returns 1. A
// missing table, or no config, counts as within the budget.
int TSetupRecord::overBudget() const
{
    for (int g = 0; g < m_groups; ++g) {
        const RecordEntry* t = table(g);
        if (t && g_obj.config && !TConfig::withinBudget(g_obj.config->getrecordload(t, -1), frames())) return g;
    }
    return -1;
}

int TSetupRecord::checkFps()
{
    if (overBudget() < 0) return 0;
    warn();
    return 1;
}

// Returns without waiting for the answer, which arrives later in sl_fromMsg. Without a message
// window nothing is shown, yet checkFps still refuses.
void TSetupRecord::warn()
{
    auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd);
    if (!msg) return;
    // Drops the connection of an earlier warning that was never answered; otherwise one OK would
    // arrive twice.
    disconnect(m_warnConn);
    // connected for this warning only: its OK, not another window's, shows the group over the budget
    m_warnConn = connect(msg, &TMsgWnd::sg_request, this, &TSetupRecord::sl_fromMsg);
    msg->setButtons(1);
    msg->setTitle(TString::uiText(205));
    msg->setText(TString::uiText(243) + QString::asprintf(" %d", frames()));
    msg->centerOn(parentWidget());
    msg->show();
}

void TSetupRecord::sl_fromMsg(int answer)
{
    disconnect(m_warnConn);
    if (answer != TMsgWnd::Answer_Ok || m_groups == 1) return;
    // Searched again rather than remembered from warn, so the tables are judged as they stand when
    // OK comes.
    const int g = overBudget();
    if (g < 0 || !validCamera()) return;
    m_group = g;
    showCamera();
}

void TSetupRecord::answer(int type, void* data)
{
    if (type == Act_InfoStrg) initSet(static_cast<const StrgInfo*>(data));
}

void TSetupRecord::initSet(const StrgInfo* info)
{
    if (!info) return;
    // Megabytes to bytes, converted to double before multiplying so that large disks cannot
    // overflow an integer: 1000 MB gives 1048576000.
    m_hddTotal = double(info->totalMb) * 1024 * 1024;
    if (!m_first) qDebug("TSetupRecord::initSet.. m_hddTotal:%.1f\n", m_hddTotal);
    update(m_rowRect[RowDays].united(QRect(CtlX, m_rowRect[RowDays].y(), CtlW, RowHeight)));
}

double TSetupRecord::recordLoad() const
{
    const RecordEntry* t = shownTable();
    return t && g_obj.config ? g_obj.config->getrecordload(t, -1) : 0.0;
}

// Capacity divided by the bytes of one day: at 1000000 bytes a second a day takes 86.4e9, so 864e9
// bytes last 10 days. A rate of zero returns 0 instead of dividing by it.
double TSetupRecord::estimatedDays() const
{
    const RecordEntry* t = shownTable();
    const double perDay = t ? TDVRAPI::estimateRecordRate(t) * 3600 * 24 : 0.0;
    return perDay > 0 ? m_hddTotal / perDay : 0.0;
}

QString TSetupRecord::totalText() const
{
    const RecordEntry* t = shownTable();
    if (!t || !g_obj.config) return QString();
    return std::isfinite(recordLoad()) ? g_obj.config->getrecordloadtext(t, -1) : QStringLiteral("-");
}

bool TSetupRecord::totalRed() const
{
    // Written as a negated <= because a NaN fails every comparison: this way it comes out red,
    // while a plain > would leave it in the normal colour.
    return !(recordLoad() <= frames());
}

QString TSetupRecord::daysText() const
{
    if (!(m_hddTotal > 0)) return QString();
    // Works in whole hundredths and cuts instead of rounding: 12.345 days become 1234 and print as
    // "12.34". Infinite values, or those from 9e15 up, would not fit the integer conversion
    // reliably and print as "0.00".
    const double days = estimatedDays() * 100;
    const qint64 v = std::isfinite(days) && days < 9e15 ? qint64(days) : 0;
    return QString::asprintf("%lld.%02lld", v / 100, v % 100);
}

void TSetupRecord::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(QPen(TRes::themeColor(35), 4));
    p.drawRect(m_frameRect);

    p.setPen(TRes::themeColor(5));
    if (m_first)
        p.drawText(QRect(LabelX, m_combo[0]->y(), LabelW, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   TString::uiText(68));
    for (const SettingInfo& s : kSettings)
        p.drawText(m_rowRect[s.row], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(s.caption));
    if (m_btnAudio && m_btnAudio->isVisible())
        p.drawText(m_rowRect[RowAudio], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(321));
    p.drawText(m_rowRect[RowTotal], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(99));
    p.drawText(m_rowRect[RowDays], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(397));
    for (int r : {RowContHeader, RowEvtHeader})
        p.drawText(QRect(CtlX, m_rowRect[r].y(), width() - CtlX - 30, RowHeight), Qt::AlignLeft | Qt::AlignBottom,
                   TString::uiText(r == RowContHeader ? 322 : 323));

    const QRect total(CtlX, m_rowRect[RowTotal].y(), CtlW, RowHeight);
    p.setPen(totalRed() ? QColor(255, 0, 0) : TRes::themeColor(5));
    p.drawText(total, Qt::AlignCenter, totalText());
    p.setPen(TRes::themeColor(5));
    p.drawText(QRect(CtlX, m_rowRect[RowDays].y(), CtlW, RowHeight), Qt::AlignCenter, daysText());
}
