#pragma once

#include "dvr/dvrsearch.h"

#include <QByteArray>
#include <QThread>

class TLineGraph;

// Turns a day index into the time bar's minute cells on its own thread and hands the block to the bar by a queued
// call (TLineGraph::setCells runs on the GUI thread); the worker never touches the widget. Owned by a GUI-thread
// window; its destructor stops and waits for the worker.
class TLineFiller : public QThread
{
    Q_OBJECT
public:
    explicit TLineFiller(QObject* parent = nullptr);
    ~TLineFiller() override;

    // Starts filling `target` from a copy of `index`: row r shows channel firstChannel + r, for `rows` rows. A
    // filling still running is stopped first. GUI thread.
    void fill(TLineGraph* target, const DayIndex& index, int firstChannel, int rows);

    // The cells of rows x 1440 bytes: 2 where a minute holds an event recording, 1 where only a normal one.
    static QByteArray cells(const DayIndex& index, int firstChannel, int rows);

signals:
    void sg_cells(const QByteArray& cells);

protected:
    void run() override;

private:
    DayIndex m_index{};
    int m_firstChannel = 0;
    int m_rows = 0;
};
