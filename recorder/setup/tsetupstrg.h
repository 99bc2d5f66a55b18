#pragma once

// Setup page 33: the recording disks in the "DVR", "eSATA1" and "eSATA2" groups with their state or use, the total,
// formatting one disk or all of them, the disk check, the mirroring switch (which formats), and the STORAGE section
// (overwrite and the auto-deletion age). The disk list is asked for 100 ms after each showing. GUI thread.

#include "setup/tsetuppage.h"

#include <QRect>

#include <array>

class QLabel;
class TButton;
class TCombo;
struct StrgInfo;

class TSetupStrg : public TSetupPage
{
    Q_OBJECT
public:
    enum {
        Slots = 16,
        BtnTotal = 16,
        BtnRun = 17,
        BtnOverwrite = 18,
        BtnMirror = 19,
        BtnDefault = 20,
        BtnApply = 21,
        BtnMenu = 22,
        // the pending codes of the format question
        FormatAll = -1,
        FormatMirror = -2,
    };

    TSetupStrg(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void answer(int type, void* data) override;
    void evtPaint(QPaintEvent* e) override;

    // Reply 66: slot texts, Format enabling, the total, the mirroring check and whether mirroring is possible.
    // Null is ignored.
    void initSet(const StrgInfo* info);
    // Whether the disks of the slots below `slots` can be mirrored: for each pair (0, 1), (2, 3) ... both empty, or
    // both present with the second at most 50 MB smaller than the first.
    static bool mirrorPossible(const StrgInfo& info, int count);
    // "used/total GB" of two MB counts, each with one truncated decimal.
    static QString gbText(int usedMb, int totalMb);
    // The slots in use: the device record's count, at most 16.
    static int slotCount();

    std::array<TButton*, Slots + 2> m_format{}; // 0-15 the slots, 16 the total, 17 Run
    std::array<QLabel*, Slots> m_slotLabel{};
    QLabel* m_total = nullptr;
    TButton* m_overwrite = nullptr;
    TButton* m_mirror = nullptr;
    TCombo* m_autoDelete = nullptr;
    int m_pending = -1;
    int m_lastMirror = 0;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    // The message window's answer to the page's question (0 OK, 1 CANCEL).
    void sl_fromMsg(int idx);

protected:
    void build() override;
    void load() override;
    void retranslate() override;
    int defaultId() const override { return BtnDefault; }

private:
    // Shows the rows of the first `count` slots only: the recorder has no others.
    void showSlots(int count);

    int m_shownSlots = Slots;
    std::array<QRect, Slots> m_boxes{};
    std::array<QRect, 3> m_groupRects{};
    std::array<QRect, 5> m_rowCaptions{};
};
