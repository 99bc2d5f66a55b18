/*
 * Expands the hour and minute bit masks of a day index into one byte per minute, off the GUI
 * thread. fill stores its inputs and starts the thread, run computes the block with cells, and the
 * queued signal delivers it.
 */
#include "toolkit/tlinefiller.h"

#include "toolkit/tlinegraph.h"

#include <algorithm>

TLineFiller::TLineFiller(QObject* parent) : QThread(parent) {}

TLineFiller::~TLineFiller()
{
    // run looks at the request after computing its block, so the wait can last one whole
    // computation.
    requestInterruption();
    wait();
}

void TLineFiller::fill(TLineGraph* target, const DayIndex& index, int firstChannel, int rows)
{
    if (isRunning()) {
        requestInterruption();
        wait();
    }
    // Drops the previous target; otherwise repeated fills would pile up connections and reach
    // earlier bars too.
    disconnect(this, &TLineFiller::sg_cells, nullptr, nullptr);
    if (!target) return;
    // queued: the block is copied into the event and set on the bar's own thread
    connect(this, &TLineFiller::sg_cells, target, &TLineGraph::setCells, Qt::QueuedConnection);
    // Written after the wait, when no worker is reading these members, so they need no lock.
    m_index = index;
    m_firstChannel = firstChannel;
    m_rows = rows;
    start();
}

QByteArray TLineFiller::cells(const DayIndex& index, int firstChannel, int rows)
{
    rows = std::max(0, std::min<int>(rows, TLineGraph::MaxRows));
    QByteArray block(rows * TLineGraph::Minutes, '\0');
    char* out = block.data();
    for (int r = 0; r < rows; ++r) {
        const int ch = firstChannel + r;
        // A row outside the channel range stays zero.
        if (ch < 0 || ch >= kSearchChannels) continue;
        const uint64_t hours = index.normalHour[ch] | index.eventHour[ch];
        for (int h = 0; h < 24; ++h) {
            if (!(hours >> h & 1)) continue;
            const uint64_t normal = index.normalMin[h][ch], event = index.eventMin[h][ch];
            // Row 1, hour 2 starts at byte 1440 + 120 = 1560.
            char* row = out + r * TLineGraph::Minutes + h * 60;
            for (int m = 0; m < 60; ++m) row[m] = (event >> m & 1) ? 2 : (normal >> m & 1) ? 1 : 0;
        }
    }
    return block;
}

void TLineFiller::run()
{
    const QByteArray block = cells(m_index, m_firstChannel, m_rows);
    if (isInterruptionRequested()) return;
    emit sg_cells(block);
}
