#pragma once

// Stand-ins of the pages whose own behaviour comes later: the Network and System pages with the operations the
// frame calls on them (each records what it was handed), and one plain page class for every other later page. Each
// follows the page protocol of TSetupPage (Default, Apply, Escape, the request on show, the live picture of preview
// pages). GUI thread.

#include "setup/tsetuppage.h"

#include <QString>

#include <vector>

// A page of the base alone; it keeps the answers routed to it (types in order).
class TSetupStandin : public TSetupPage
{
    Q_OBJECT
public:
    TSetupStandin(QWidget* frame, int id, const QSize& size);
    void answer(int type, void* data) override;
    void evtPaint(QPaintEvent* e) override;
    // The stand-ins of the pages with a leave check let the frame go on unless a test sets m_veto.
    int leaveCheck() override { return m_veto; }

    std::vector<int> m_answers;
    int m_veto = 0;
};
