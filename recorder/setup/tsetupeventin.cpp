/*
 * Shows a matrix of toggle buttons and stores each cell as a small number in the section. build()
 * creates all 400 buttons once and hides those past the camera count; load() puts the stored
 * values on the rest. A click runs from sl_btnclicked() through nextValue(), which picks the new
 * value, to showValue(), which sets the picture and the check.
 */
#include "setup/tsetupeventin.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_record.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QPainter>

namespace
{

// The matrix: row labels on the left, column numbers on top, one cell picture per pitch.
constexpr int GridX = 110, GridY = 40, GridW = 480, GridH = 400, LabelX = 12;

// The checked picture of values 1 (sensor), 2 (motion), 3 (all three) and 4 (text input).
constexpr int kPicture[4] = {70, 71, 69, 179};

} // namespace

TSetupEventin::TSetupEventin(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

TSetupEventin::~TSetupEventin() = default;

int TSetupEventin::count(int field) const
{
    const auto* d = props::section<IDX_PROP_DEVICES>(0);
    if (!d) return 0;
    const int v = field == 0 ? d->videos : field == 1 ? d->sensors : d->txtin;
    return qBound(0, v, int(Side));
}

void TSetupEventin::build()
{
    QPixmap* off = g_obj.res ? g_obj.res->pixmap(68) : nullptr;
    for (int v = 0; v < 4; ++v) {
        m_pictures[v].reset(new QIcon);
        TRes::addIcon(m_pictures[v].get(), g_obj.res ? g_obj.res->pixmap(kPicture[v]) : nullptr,
                      TRes::frames(kPicture[v]), 1);
        // Each icon carries the same unchecked picture, so showValue() can leave the icon alone
        // for value 0.
        TRes::addIcon(m_pictures[v].get(), off, TRes::frames(68), 0);
    }
    const QSize pic = TRes::size(68);
    const int n = count(0);
    // fewer cameras spread the cells wider
    m_pitchX = qBound(24, GridW / qMax(1, n), 60);
    // qMax() keeps a count of 0 from dividing by zero. 16 cameras give 480 / 16 = 30 across and
    // 400 / 16 = 25 down; 4 cameras would give 120 and 100 and are held to 60 and 36.
    m_pitchY = qBound(20, GridH / qMax(1, n), 36);
    for (int k = 0; k < Cells; ++k) {
        const int r = k / Side, c = k % Side;
        auto* b = new TButton(this, m_pictures[2].get(), QString(), k, TRes::themeColor(0), 5);
        b->setGeometry(GridX + c * m_pitchX, GridY + r * m_pitchY, pic.width() + 4, pic.height() + 4);
        b->setVisible(r < n && c < n);
        m_cells[k] = b;
        addCtl(b, Kind_Button);
    }
    for (int k = 0; k < Cells; ++k) {
        const int r = k / Side, c = k % Side;
        link(k, c + 1 < Side ? k + 1 : To_OwnPage, c > 0 ? k - 1 : To_OwnPage, r + 1 < Side ? k + Side : To_Apply,
             r > 0 ? k - Side : To_Category);
    }
    m_pageButtonLeft = Side - 1;
    m_fallback = m_cells[0];
}

void TSetupEventin::adjustKeymap()
{
    for (KeymapEntry& e : m_keymap)
        if (e.widget == m_btnApply || e.widget == m_btnDefault) e.up = cell(Side - 1, 0);
}

void TSetupEventin::showValue(TButton* b, int value)
{
    if (value < 0 || value > 4) return;
    if (value > 0) b->m_icon = m_pictures[value - 1].get();
    b->setChecked(value > 0);
    b->update();
}

void TSetupEventin::load()
{
    const auto* e = props::section<IDX_PROP_EVENT>(0);
    if (!e) return;
    const int n = count(0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) showValue(cell(r, c), e->cell[r][c]);
}

int TSetupEventin::nextValue(int value, int c, bool checked, int sensors, int textins)
{
    // Past the sensors a cell just switches between motion and nothing. Elsewhere the cycle is 0,
    // 1, 2, 3 and back to 0, with 4 put between 2 and 3 where the column has a text input.
    if (c >= sensors) return checked ? 2 : 0;
    switch (value) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return c < textins ? 4 : 3;
    case 4:
        return 3;
    case 3:
        return 0;
    default:
        return value;
    }
}

void TSetupEventin::sl_btnclicked(int id, int state)
{
    if (id < 0 || id >= Cells) {
        // Default (the section reset, then load()), Apply and Menu
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
    auto* e = props::section<IDX_PROP_EVENT>(0);
    const int r = id / Side, c = id % Side;
    // Id 45 is row 2, column 5; a cell outside the camera count is ignored.
    if (!e || r >= count(0) || c >= count(0)) return;
    uint8_t& v = e->cell[r][c];
    if (v > 4) {
        // a value above 4 stays; the button, which toggled itself, shows it checked again
        m_cells[id]->setChecked(true);
        return;
    }
    // The button has already toggled itself, so isChecked() is its new state. On the step from 1
    // to 2 it has just unchecked itself, and showValue() checks it again.
    v = uint8_t(nextValue(v, c, m_cells[id]->isChecked(), count(1), count(2)));
    showValue(m_cells[id], v);
}

void TSetupEventin::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(5));
    const int n = count(0);
    // build() added the same 4 pixels to the buttons, so the column numbers centre on them.
    const QSize pic = TRes::size(68) + QSize(4, 4);
    p.drawText(QRect(LabelX, GridY - 24, GridX - LabelX - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
               TString::uiText(27));
    for (int c = 0; c < n; ++c)
        p.drawText(QRect(GridX + c * m_pitchX - 4, GridY - 24, pic.width() + 8, 20), Qt::AlignCenter,
                   QString::asprintf("%d", c + 1));
    for (int r = 0; r < n; ++r)
        p.drawText(QRect(LabelX, GridY + r * m_pitchY, GridX - LabelX - 8, pic.height()),
                   Qt::AlignRight | Qt::AlignVCenter, TString::uiText(71) + QString::asprintf("%d", r + 1));
}
