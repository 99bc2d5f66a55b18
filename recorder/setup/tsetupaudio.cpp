/*
 * Assigns an audio input to each channel through a square table and chooses the audio output in a
 * combo box, both written straight to the audio section. load() marks one cell per row from the
 * section. A click on the table goes through sl_fromTable(), which swaps inputs between two
 * channels and redraws just the rows concerned through showLink(). The page also sends
 * Act_AudioSet with 1 when shown or when the output changes, and with 0 when hidden.
 */
#include "setup/tsetupaudio.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/talarmtbl.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QPainter>

#include <algorithm>

namespace
{

// Positions in the order of the addCtl() calls in build(). Apply and Default follow them, which is
// why init() reaches those as CtlOut + 1 and CtlOut + 2.
enum { CtlTable, CtlOut };

AudioProp* audio()
{
    return props::section<IDX_PROP_AUDIO>(0);
}

} // namespace

TSetupAudio::TSetupAudio(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

void TSetupAudio::build()
{
    if (const auto* d = props::section<IDX_PROP_DEVICES>(1)) m_audios = std::clamp(d->audios, 1, int(kAudioEntries));

    const int w = TRes::metric(144), h = TRes::metric(145);
    m_table = new TAlarmtbl(this);
    m_table->setGeometry(TRes::metric(142) + 10, TRes::metric(143) + 10, w, h);
    // The header columns and the one header row share the space with the cells, so they are
    // counted in the divisions.
    m_table->setCellSize(w / (m_audios + TAlarmtbl::HeaderCols), h / (m_audios + 1));
    m_table->setTableSize(m_audios, m_audios);

    m_out = new TCombo(this, 0);
    m_out->setGeometry(TRes::metric(4), m_table->geometry().bottom() + 1 + 2 * TRes::metric(6), TRes::metric(7),
                       TRes::metric(8));

    addCtl(m_table, Kind_Other);
    addCtl(m_out, Kind_Combo);
    retranslate();
}

void TSetupAudio::init(QPixmap* background)
{
    TSetupPage::init(background);
    link(CtlTable, To_OwnPage, To_OwnPage, CtlOut, To_Category);
    link(CtlOut, To_OwnPage, To_OwnPage, To_Apply, CtlTable);
    link(CtlOut + 1, To_Default, To_Ok, To_Category, CtlOut); // Apply
    link(CtlOut + 2, To_Ok, To_Apply, To_Category, CtlOut);   // Default
    m_fallback = m_btnDefault;
}

void TSetupAudio::retranslate()
{
    m_out->clear();
    m_out->addItems(TConfig::getdata(IDX_DATA_AUDIO_OUT));
    QStringList titles;
    for (int i = 0; i < m_audios; ++i) titles << QStringLiteral("%1 %2").arg(TString::uiText(71)).arg(i + 1);
    m_table->m_titles = titles;
}

void TSetupAudio::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_table, &TAlarmtbl::sg_request, this, &TSetupAudio::sl_fromTable);
}

void TSetupAudio::load()
{
    const AudioProp* a = audio();
    if (!a) return;
    m_table->setTableSize(m_audios, m_audios);
    for (int i = 0; i < m_audios; ++i) {
        // An input outside the present ones shows as the row's own. Only the display is corrected;
        // the stored value stays until a click changes it.
        const int in = a->in[i] < 0 || a->in[i] >= m_audios ? i : a->in[i];
        m_table->m_cells[i][in] = 1;
    }
    m_table->show();
    m_table->update();
    m_out->setCurrentIndex(std::max(0, std::min(a->out, m_out->count() - 1)));
}

void TSetupAudio::evtShow()
{
    TSetupPage::evtShow();
    // the chosen output plays while the page is shown
    emit sg_action(Act_AudioSet, 1, 0);
}

void TSetupAudio::evtHide()
{
    TSetupPage::evtHide();
    emit sg_action(Act_AudioSet, 0, 0);
}

// A row holds exactly one input, so the whole row is cleared before the new mark is set.
void TSetupAudio::showLink(int row, int in)
{
    std::fill(std::begin(m_table->m_cells[row]), std::end(m_table->m_cells[row]), 0);
    // as on loading, a link outside the inputs shows the row's own
    m_table->m_cells[row][in < 0 || in >= m_audios ? row : in] = 1;
}

// The cell's new value is ignored, so clicking a marked cell cannot leave a channel without an
// input. With inputs 0, 1, 2, a click on row 0, column 2 gives 2, 1, 0. Clicking the input a row
// already has normally finds that row as its own holder and changes nothing.
void TSetupAudio::sl_fromTable(int row, int col, int)
{
    AudioProp* a = audio();
    if (!a || row < 0 || row >= m_audios || col < 0 || col >= m_audios) return;
    // the channel that had the input takes the clicked channel's old one: a swap
    const int old = a->in[row];
    int holder = -1;
    // Stops at the first channel with this input. If there is none, the clicked channel takes the
    // input and no other row changes.
    for (int j = 0; j < m_audios && holder < 0; ++j)
        if (a->in[j] == col) holder = j;
    if (holder >= 0) a->in[holder] = old;
    a->in[row] = col;
    showLink(row, col);
    if (holder >= 0) showLink(holder, old);
    m_table->update();
}

void TSetupAudio::sl_changeIndex(int id, int index)
{
    AudioProp* a = audio();
    if (id != 0 || !a) return;
    a->out = index;
    // Sent after the new output is stored, so that whoever handles the action can read the new
    // choice from the section.
    emit sg_action(Act_AudioSet, 1, 0);
}

void TSetupAudio::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(5));
    const QRect t = m_table->geometry();
    p.drawText(QRect(t.x(), TRes::metric(143) - 22, t.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
               TString::uiText(395));
    p.drawText(QRect(TRes::metric(9), m_out->y(), TRes::metric(10), m_out->height()), Qt::AlignRight | Qt::AlignVCenter,
               TString::uiText(131));
}

void TSetupAudio::evtKeydown(int key)
{
    qDebug("============ TSetupAudio::evtKeydown(%d) ===========", key);
    // An open list or a locked table uses the key itself, so Escape closes the page only when
    // neither does.
    if (m_out->popupKey(key) || m_table->isLock(key)) return;
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_Cancel, 0, 0);
        return;
    case Qt::Key_Enter:
        m_focus = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        passEnter(m_table, true);
        return;
    default:
        keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_fallback);
    }
}

void TSetupAudio::evtKeyup(int key)
{
    if (key != Qt::Key_Enter) return;
    passEnter(m_table, false);
}
