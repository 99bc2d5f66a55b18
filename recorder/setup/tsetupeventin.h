#pragma once

// Setup page 13: which events start each camera's event recording, a matrix of the cameras (rows) against the
// event inputs (columns); a cell cycles through nothing, sensor, motion, text input and all three as its column
// allows. Section EVENT. GUI thread.

#include "setup/tsetuppage.h"

#include <memory>

class QIcon;
class TButton;

class TSetupEventin : public TSetupPage
{
    Q_OBJECT
public:
    enum { Cells = 400, Side = 20, BtnDefault = 400, BtnApply = 401 };

    TSetupEventin(QWidget* frame, int id, const QSize& size);
    ~TSetupEventin() override;

    void evtPaint(QPaintEvent* e) override;

    // The value a click gives a cell of column c holding `value` (the cell's button now `checked`), with S sensors
    // and T text inputs; a value above 4 stays.
    static int nextValue(int value, int c, bool checked, int sensors, int textins);

    TButton* cell(int r, int c) const
    {
        return r >= 0 && r < Side && c >= 0 && c < Side ? m_cells[r * Side + c] : nullptr;
    }

public slots:
    void sl_btnclicked(int id, int state) override;

protected:
    void build() override;
    void load() override;
    void adjustKeymap() override;
    int defaultId() const override { return BtnDefault; }

private:
    // Shows a value on a cell's button: unchecked for 0, checked with the value's picture for 1-4.
    void showValue(TButton* b, int value);
    int count(int field) const;

    TButton* m_cells[Cells] = {};
    std::unique_ptr<QIcon> m_pictures[4];
    int m_pitchX = 24;
    int m_pitchY = 20;
};
