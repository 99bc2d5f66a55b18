#include "setup/tsetuppage.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "setup/setuppages.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tslider.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace
{

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// Form layout: captions on the left, controls on the right, one row every RowStep pixels.
constexpr int RowTop = 40, RowStep = 44, RowHeight = 28, CaptionX = 20, CaptionW = 230, CtlX = 270, CtlW = 260;

bool hasControlChar(const QString& s)
{
    for (QChar c : s)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

} // namespace

TSetupPage::TSetupPage(QWidget* frame, int id, const QSize& size)
    : TDefWnd(frame, id, size), m_showTimer(new QTimer(this)), m_info(setupPage(id))
{
    m_nextRowY = RowTop;
    m_showTimer->setSingleShot(true);
    connect(m_showTimer, &QTimer::timeout, this, &TSetupPage::sl_show);
    // a preview page shows the live picture in its middle
    if (m_info && m_info->preview) m_previewArea = QRect(width() / 2 - 160, 60, 320, 240);
}

TSetupPage::~TSetupPage() = default;

TSetupWnd* TSetupPage::frame() const
{
    return qobject_cast<TSetupWnd*>(parentWidget());
}

void TSetupPage::init(QPixmap* background)
{
    m_background = background;
    if (QPixmap* face = picture(19)) m_iconBtn.reset(TRes::makeIcon(face, 4, 0));
    build();
    createCommonButtons();
    if (!m_fallback && !m_ctls.empty()) m_fallback = m_ctls.front().w;
}

void TSetupPage::createCommonButtons()
{
    int next = defaultId();
    if (next == 0)
        for (const Ctl& c : m_ctls)
            if (auto* b = qobject_cast<TButton*>(c.w)) next = qMax(next, b->m_id + 1);
    m_btnDefault = new TButton(this, m_iconBtn.get(), TString::uiText(88), next, TRes::themeColor(0), 4);
    m_btnApply = new TButton(this, m_iconBtn.get(), TString::uiText(89), next + 1, TRes::themeColor(0), 4);
    m_btnMenu = new TButton(this, m_iconBtn.get(), TString::uiText(0), next + 2, TRes::themeColor(0), 4);
    // one row at the skin's place for it, the same on every page: Apply, Default, then the hidden Menu
    const QSize b = TRes::size(19);
    const int x = TRes::metric(18), y = TRes::metric(17), step = TRes::metric(19);
    m_btnApply->setGeometry(x, y, b.width(), b.height());
    m_btnDefault->setGeometry(x + step, y, b.width(), b.height());
    m_btnMenu->setGeometry(x + 2 * step, y, b.width(), b.height());
    m_btnMenu->hide();

    // form rows run down the page under the camera row; the common buttons close the column
    const int rows = int(m_rowCtls.size());
    const int top = m_camButtons.empty() ? To_Category : To_Camera;
    const auto rowCtl = [this](int row) {
        for (int c = 0; c < int(m_ctls.size()); ++c)
            if (m_ctls[c].w == m_rowCtls[row]) return c;
        return int(To_Category);
    };
    const int apply = addCtl(m_btnApply, Kind_Button);
    const int def = addCtl(m_btnDefault, Kind_Button);
    for (int i = 0; i < rows; ++i) {
        int ctl = -1;
        for (int c = 0; c < int(m_ctls.size()); ++c)
            if (m_ctls[c].w == m_rowCtls[i]) ctl = c;
        if (ctl < 0) continue;
        link(ctl, To_OwnPage, To_OwnPage, i + 1 < rows ? ctl + 1 : To_Apply, i == 0 ? top : ctl - 1);
    }
    const int last = rows > 0 ? rowCtl(rows - 1) : top;
    link(apply, To_Default, To_Ok, To_Category, last);
    link(def, To_Ok, To_Apply, To_Category, last);
}

QWidget* TSetupPage::addRow(const FormRow& row)
{
    QWidget* w = nullptr;
    int kind = Kind_Other;
    int combos = 0, sliders = 0, checks = 0;
    for (const FormRow& r : m_rows) {
        combos += r.kind == FormRow::Combo;
        sliders += r.kind == FormRow::Slider;
        checks += r.kind == FormRow::Check;
    }
    switch (row.kind) {
    case FormRow::Combo: {
        auto* c = new TCombo(this, combos);
        c->addItems(row.items ? row.items() : TConfig::getdata(row.list));
        w = c;
        kind = Kind_Combo;
        break;
    }
    case FormRow::Slider: {
        auto* s = new TSlider(this, -1 - sliders);
        const QStringList range = TConfig::getdata(row.list);
        s->setRange(range.value(0).toInt(), range.value(range.size() - 1).toInt());
        s->setPageStep(1);
        s->setSingleStep(1);
        w = s;
        kind = Kind_Slider;
        break;
    }
    case FormRow::Check: {
        // after a camera row (ids 0-19) the check rows count from 20
        const int id = checks + (m_camButtons.empty() ? 0 : CameraButtons);
        if (!m_iconCheck) m_iconCheck.reset(TRes::makeCheckIcon());
        auto* b = new TButton(this, m_iconCheck.get(), QString(), id, TRes::themeColor(0), 5);
        w = b;
        kind = Kind_Button;
        break;
    }
    }
    const int h = row.kind == FormRow::Check ? TRes::size(68).height() + 4 : RowHeight;
    w->setGeometry(CtlX, m_nextRowY + (RowHeight - h) / 2, row.kind == FormRow::Check ? h + 4 : CtlW, h);
    m_captionRects.push_back(QRect(CaptionX, m_nextRowY, CaptionW, RowHeight));
    m_nextRowY += RowStep;
    m_rows.push_back(row);
    m_rowCtls.push_back(w);
    addCtl(w, kind);
    return w;
}

int TSetupPage::addCtl(QWidget* w, int kind)
{
    m_ctls.push_back(Ctl{w, kind, To_Self, To_Self, To_Self, To_Self});
    return int(m_ctls.size()) - 1;
}

void TSetupPage::link(int ctl, int right, int left, int down, int up)
{
    if (ctl < 0 || ctl >= int(m_ctls.size())) return;
    Ctl& c = m_ctls[ctl];
    c.right = right;
    c.left = left;
    c.down = down;
    c.up = up;
}

void* TSetupPage::editSection(int idx)
{
    return props::sectionBytes(idx, 0);
}

void TSetupPage::connectTo()
{
    for (TButton* b : findChildren<TButton*>(QString(), Qt::FindDirectChildrenOnly))
        connect(b, &TButton::sg_clicked, this, &TSetupPage::sl_btnclicked, Qt::UniqueConnection);
    for (TCombo* c : findChildren<TCombo*>(QString(), Qt::FindDirectChildrenOnly))
        connect(c, &TCombo::sg_changeIndex, this, &TSetupPage::sl_changeIndex, Qt::UniqueConnection);
    for (TSlider* s : findChildren<TSlider*>(QString(), Qt::FindDirectChildrenOnly))
        connect(s, &TSlider::sg_valueChanged, this, &TSetupPage::sl_valueChanged, Qt::UniqueConnection);
}

void TSetupPage::disconnectFrom()
{
    for (TButton* b : findChildren<TButton*>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(b, &TButton::sg_clicked, this, &TSetupPage::sl_btnclicked);
    for (TCombo* c : findChildren<TCombo*>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(c, &TCombo::sg_changeIndex, this, &TSetupPage::sl_changeIndex);
    for (TSlider* s : findChildren<TSlider*>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(s, &TSlider::sg_valueChanged, this, &TSetupPage::sl_valueChanged);
    for (const QMetaObject::Connection& c : m_ownConns) disconnect(c);
    m_ownConns.clear();
}

QPixmap TSetupPage::fitFaces(const QPixmap* strip, int frames, int width)
{
    if (!strip || strip->isNull() || frames < 1) return QPixmap();
    const int fw = strip->width() / frames, h = strip->height(), edge = qMin(6, qMin(width, fw) / 2);
    if (width == fw) return *strip;
    QPixmap out(width * frames, h);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int f = 0; f < frames; ++f) {
        const int x = f * width, from = f * fw;
        if (width < fw) {
            p.drawPixmap(x, 0, *strip, from, 0, width - edge, h);
        } else {
            p.drawPixmap(x, 0, *strip, from, 0, edge, h);
            p.drawPixmap(QRect(x + edge, 0, width - 2 * edge, h), *strip, QRect(from + edge, 0, fw - 2 * edge, h));
        }
        p.drawPixmap(x + width - edge, 0, *strip, from + fw - edge, 0, edge, h);
    }
    return out;
}

int TSetupPage::addCameraRow(int down)
{
    if (!m_camButtons.empty()) return m_firstCamCtl;
    if (down == To_Self) down = int(m_ctls.size()) + CameraButtons;
    const QSize face = TRes::size(85);
    const int narrow = TRes::metric(16), x0 = TRes::metric(12), y = TRes::metric(13);
    // the first button has the whole face, the others a narrow one with the same outline
    m_iconCamera.reset(new QIcon);
    m_iconCameraNarrow.reset(new QIcon);
    for (auto [id, on] : {std::pair{85, 1}, std::pair{84, 0}}) {
        TRes::addIcon(m_iconCamera.get(), picture(id), TRes::frames(id), on);
        QPixmap faces = fitFaces(picture(id), TRes::frames(id), narrow);
        TRes::addIcon(m_iconCameraNarrow.get(), faces.isNull() ? nullptr : &faces, TRes::frames(id), on);
    }
    for (int i = 0; i < CameraButtons; ++i) {
        auto* b = new TButton(this, i == 0 ? m_iconCamera.get() : m_iconCameraNarrow.get(), QString(), i,
                              TRes::themeColor(8), 1);
        if (i == 0)
            b->setGeometry(x0, y, face.width(), face.height());
        else
            b->setGeometry((narrow + 2) * i + (face.width() - narrow) + x0, y, narrow, face.height());
        b->setState(i == m_camera ? 1 : 2);
        m_camButtons.push_back(b);
        const int ctl = addCtl(b, Kind_Button);
        if (i == 0) m_firstCamCtl = ctl;
    }
    for (int i = 0; i < CameraButtons; ++i) {
        const int ctl = m_firstCamCtl + i;
        link(ctl, i + 1 < CameraButtons ? ctl + 1 : To_OwnPage, i > 0 ? ctl - 1 : To_OwnPage, down, To_Category);
    }
    m_pageButtonLeft = m_firstCamCtl + CameraButtons - 1;
    m_nextRowY = qMax(m_nextRowY, y + face.height() + 24);
    if (!m_fallback) m_fallback = m_camButtons.front();
    retranslateCameras();
    return m_firstCamCtl;
}

void TSetupPage::retranslateCameras()
{
    for (int i = 0; i < int(m_camButtons.size()); ++i)
        m_camButtons[i]->setCaption(i == 0 ? TString::uiText(71) + QStringLiteral("1") : QString::number(i + 1));
}

int TSetupPage::videoCount()
{
    return dvrprops::videos(0);
}

TButton* TSetupPage::cameraButton(int cam) const
{
    return cam >= 0 && cam < int(m_camButtons.size()) ? m_camButtons[size_t(cam)] : nullptr;
}

void TSetupPage::selectCamera(int cam)
{
    if (!cameraButton(cam) || cam >= videoCount()) return;
    if (TButton* old = cameraButton(m_camera)) old->setState(2);
    m_camera = cam;
    m_camButtons[size_t(cam)]->setState(1);
    // To_Camera follows the selection
    if (isVisible()) buildKeymap();
    cameraChanged(cam);
}

void TSetupPage::cameraChanged(int cam)
{
    load();
    if (m_info && m_info->preview) previewCell(cam);
}

bool TSetupPage::showPending() const
{
    return m_showTimer->isActive();
}

void TSetupPage::evtShow()
{
    const int videos = videoCount();
    for (int i = 0; i < int(m_camButtons.size()); ++i) {
        m_camButtons[size_t(i)]->setVisible(i < videos);
        m_camButtons[size_t(i)]->setState(i == m_camera ? 1 : 2);
    }
    load();
    buildKeymap();
    if (m_info && m_info->showRequest) m_showTimer->start(100);
    if (m_info && m_info->preview) emit sg_action(Act_PipStart, previewCamera(), 0);
}

void TSetupPage::evtHide()
{
    closeDialogs();
    m_showTimer->stop();
    if (m_info && m_info->preview) emit sg_action(Act_PipEnd, 0, 0);
}

void TSetupPage::previewCell(int cam)
{
    m_camera = cam;
    emit sg_action(Act_PipCell, cam, 0);
}

void TSetupPage::load()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const FormRow& r = m_rows[i];
        const void* sec = editSection(r.section);
        if (!sec) continue;
        const int v = r.load(sec);
        if (auto* c = qobject_cast<TCombo*>(m_rowCtls[i])) {
            c->setCurrentIndex(qBound(0, v, c->count() - 1));
        } else if (auto* s = qobject_cast<TSlider*>(m_rowCtls[i])) {
            s->setValue(qBound(s->minimum(), v, s->maximum()));
        } else if (auto* b = qobject_cast<TButton*>(m_rowCtls[i])) {
            b->setChecked(v > 0);
        }
    }
}

void TSetupPage::storeRow(int row, int value)
{
    if (row < 0 || row >= int(m_rows.size())) return;
    const FormRow& r = m_rows[row];
    void* sec = editSection(r.section);
    if (!sec) return;
    r.store(sec, value);
    if (r.preview) emit sg_action(r.preview, value, 0);
}

void TSetupPage::sl_btnclicked(int id, int)
{
    if (id >= 0 && id < int(m_camButtons.size())) {
        selectCamera(id);
        return;
    }
    if (m_btnApply && id == m_btnApply->m_id) {
        emit sg_action(m_id, 0, 0);
        return;
    }
    if (m_btnMenu && id == m_btnMenu->m_id) {
        hideWnd();
        return;
    }
    if (m_btnDefault && id == m_btnDefault->m_id) {
        if (m_info)
            for (int idx : m_info->sections) g_obj.config->setdefault(idx);
        load();
        afterDefault();
        return;
    }
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].kind == FormRow::Check) {
            auto* b = static_cast<TButton*>(m_rowCtls[i]);
            if (b->m_id == id) storeRow(int(i), b->isChecked() ? 1 : 0);
        }
}

void TSetupPage::sl_changeIndex(int id, int index)
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].kind == FormRow::Combo && static_cast<TCombo*>(m_rowCtls[i])->m_id == id) storeRow(int(i), index);
}

void TSetupPage::sl_valueChanged(int id, int value)
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].kind == FormRow::Slider && static_cast<TSlider*>(m_rowCtls[i])->m_id == id)
            storeRow(int(i), value);
}

void TSetupPage::sl_show()
{
    if (m_info && m_info->showRequest) emit sg_action(m_info->showRequest, 0, 0);
}

void TSetupPage::answer(int, void*) {}

void TSetupPage::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(5));
    for (size_t i = 0; i < m_rows.size() && i < m_captionRects.size(); ++i)
        p.drawText(m_captionRects[i], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(m_rows[i].caption));
}

void TSetupPage::evtKeydown(int key)
{
    qDebug("============ %s::evtKeydown(%d) ===========", metaObject()->className(), key);
    for (TCombo* c : findChildren<TCombo*>())
        if (c->popupKey(key)) return;
    for (TSlider* s : findChildren<TSlider*>())
        if (s->isLock(key)) return;
    if (key == Qt::Key_Escape) {
        emit sg_action(Act_Cancel, 0, 0);
        return;
    }
    const bool jog = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY;
    keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), jog && m_jogFallback ? m_jogFallback : m_fallback);
    focusSelectedCamera(key);
}

void TSetupPage::focusSelectedCamera(int key)
{
    TButton* selected = cameraButton(m_camera);
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && !m_camButtons.empty() && m_focus == m_camButtons.front() &&
        selected != m_focus && usable(selected)) {
        m_focus = selected;
        m_focus->setFocus(Qt::OtherFocusReason);
    }
}

void TSetupPage::passEnter(QWidget* own, bool press)
{
    if (m_focus && m_focus == own)
        QCoreApplication::postEvent(
            own, new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Enter, Qt::NoModifier));
    else
        postSpace(m_focus, press);
}

void TSetupPage::evtKeyup(int key)
{
    keymapKeyup(key);
}

void TSetupPage::evtLanguage()
{
    if (m_btnDefault) m_btnDefault->setCaption(TString::uiText(88));
    if (m_btnApply) m_btnApply->setCaption(TString::uiText(89));
    if (m_btnMenu) m_btnMenu->setCaption(TString::uiText(0));
    retranslateCameras();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        auto* c = qobject_cast<TCombo*>(m_rowCtls[i]);
        if (!c || m_rows[i].list < 0) continue;
        const QStringList texts = TConfig::getdata(m_rows[i].list);
        for (int k = 0; k < c->count() && k < texts.size(); ++k) c->setItemText(k, texts[k]);
    }
    retranslate();
    update();
}

void TSetupPage::ask(int title, const QString& text, std::function<void(int)> done)
{
    auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd);
    if (!msg) return;
    disconnect(m_askConn);
    m_askConn = connect(msg, &TMsgWnd::sg_request, this, [this, done](int answer) {
        // connected for this one question
        disconnect(m_askConn);
        if (done) done(answer);
    });
    msg->setButtons(3);
    msg->setTitle(TString::uiText(title));
    msg->setText(text);
    msg->centerOn(this);
    msg->show();
}

bool TSetupPage::refuseText(const QString& text)
{
    if (!hasControlChar(text)) return false;
    if (auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd)) {
        msg->setButtons(1);
        msg->setTitle(TString::uiText(205));
        msg->setText(TString::uiText(252) + QStringLiteral("!!"));
        msg->centerOn(this);
        msg->show();
    }
    return true;
}

QWidget* TSetupPage::target(int t, int self) const
{
    TSetupWnd* f = frame();
    const auto* menu = f ? &f->menuKeymap() : nullptr;
    switch (t) {
    case To_Self:
        return self >= 0 && self < int(m_ctls.size()) ? m_ctls[self].w : nullptr;
    case To_OwnPage:
        return f ? static_cast<QWidget*>(f->button(m_id)) : nullptr;
    case To_Category:
        return f ? static_cast<QWidget*>(f->button(f->category())) : nullptr;
    case To_FirstPage:
        return menu ? (*menu)[TSetupWnd::Row_FirstPage][0] : nullptr;
    case To_Ok:
        return menu ? (*menu)[TSetupWnd::frameRow(Btn_Ok)][0] : nullptr;
    case To_Cancel:
        return menu ? (*menu)[TSetupWnd::frameRow(Btn_Cancel)][0] : nullptr;
    case To_Shutdown:
        return menu ? (*menu)[TSetupWnd::frameRow(Btn_Shutdown)][0] : nullptr;
    case To_Apply:
        return m_btnApply;
    case To_Default:
        return m_btnDefault;
    case To_Camera: {
        // the selected camera's button, the first one while that is hidden
        TButton* b = cameraButton(m_camera);
        return b && !b->isHidden() ? b : cameraButton(0);
    }
    default:
        return t >= 0 && t < int(m_ctls.size()) ? m_ctls[t].w : nullptr;
    }
}

void TSetupPage::buildKeymap()
{
    m_keymap.clear();
    TSetupWnd* f = frame();
    QWidget* firstCtl = m_ctls.empty() ? nullptr : m_ctls.front().w;
    if (f) {
        const auto& menu = f->menuKeymap();
        QWidget* category = f->button(f->category());
        QWidget* cancel = menu[TSetupWnd::frameRow(Btn_Cancel)][0];
        QWidget* ok = menu[TSetupWnd::frameRow(Btn_Ok)][0];
        QWidget* shutdown = f->category() == Btn_System ? menu[TSetupWnd::frameRow(Btn_Shutdown)][0] : nullptr;
        std::vector<QWidget*> pages;
        for (int r = TSetupWnd::Row_FirstPage; r <= TSetupWnd::Row_LastPage; ++r)
            if (menu[r][0]) pages.push_back(menu[r][0]);
        QWidget* firstPage = pages.empty() ? ok : pages.front();
        const auto& categories = menu[TSetupWnd::Row_Categories];
        for (int c = 0; c < 5; ++c) {
            if (!categories[c]) continue;
            m_keymap.push_back(KeymapEntry{Kind_Other, categories[c], categories[(c + 1) % 5], categories[(c + 4) % 5],
                                           firstPage, cancel});
        }
        QWidget* pageSide = m_pageButtonLeft == To_Self ? firstCtl : target(m_pageButtonLeft, -1);
        for (size_t i = 0; i < pages.size(); ++i) {
            QWidget* down = i + 1 < pages.size() ? pages[i + 1] : (shutdown ? shutdown : ok);
            m_keymap.push_back(KeymapEntry{Kind_Other, pages[i], firstCtl, pageSide ? pageSide : firstCtl, down,
                                           i == 0 ? category : pages[i - 1]});
        }
        QWidget* lastPage = pages.empty() ? category : pages.back();
        if (shutdown) m_keymap.push_back(KeymapEntry{Kind_Other, shutdown, m_btnApply, m_btnDefault, ok, lastPage});
        if (ok)
            m_keymap.push_back(
                KeymapEntry{Kind_Other, ok, m_btnApply, m_btnDefault, cancel, shutdown ? shutdown : lastPage});
        if (cancel) m_keymap.push_back(KeymapEntry{Kind_Other, cancel, m_btnApply, m_btnDefault, category, ok});
    }
    m_menuEntries = int(m_keymap.size());
    for (int i = 0; i < int(m_ctls.size()); ++i) {
        const Ctl& c = m_ctls[i];
        m_keymap.push_back(
            KeymapEntry{c.kind, c.w, target(c.right, i), target(c.left, i), target(c.down, i), target(c.up, i)});
    }
    adjustKeymap();
}
