#pragma once

// Setup page 6: the spot monitor's sequence: one or four cameras a step, the dwell of a step, and the cameras of the
// 20 switching slots (a slot list after the first empty slot is disabled). Section SPOT. GUI thread.

#include "setup/tsetuppage.h"

class TCombo;

class TSetupSpot : public TSetupPage
{
    Q_OBJECT
public:
    enum Row { RowMode, RowDwell };
    enum { Slots = 20, FirstSlotId = 2 };

    TSetupSpot(QWidget* frame, int id, const QSize& size);

    TCombo* combo(int row) const;
    TCombo* slot(int i) const { return i >= 0 && i < Slots ? m_slots[i] : nullptr; }

public slots:
    void sl_changeIndex(int id, int index) override;

protected:
    void build() override;
    void load() override;
    void retranslate() override;
    void adjustKeymap() override;
    void evtPaint(QPaintEvent* e) override;

private:
    // Slots after the first empty one are disabled; the first empty one stays enabled to be filled.
    void updateEnabled();

    TCombo* m_slots[Slots] = {};
    int m_firstSlotCtl = 0;
    QRect m_switchRect;
};
