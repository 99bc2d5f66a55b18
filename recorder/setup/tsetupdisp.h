#pragma once

// Setup page 5: the monitor output's resolution (switched at once, taken back unless confirmed within 15 seconds),
// the live sequence's dwell time and the full-screen 4:3 mode. Section DISPLAY. GUI thread.

#include "setup/tsetuppage.h"

#include <QString>

class QTimer;
class TCombo;

class TSetupDisp : public TSetupPage
{
    Q_OBJECT
public:
    enum Row { RowRes, RowDwell, RowRatio };
    static constexpr int kConfirmMs = 15000;

    TSetupDisp(QWidget* frame, int id, const QSize& size);

    void evtShow() override;
    void closeDialogs() override;

    TCombo* combo(int row) const;
    // The resolution question is open (asked and neither answered, timed out nor taken back).
    bool asking() const { return m_asking; }
    int previousRes() const { return m_prevRes; }
    int askFlag() const { return m_ask; }
    QTimer* confirmTimer() const { return m_timer; }

public slots:
    void sl_changeIndex(int id, int index) override;
    void sl_fromMsg(int answer);
    // The question's time-out.
    void sl_checkReso();

protected:
    void build() override;
    void load() override;
    void adjustKeymap() override;
    int defaultId() const override { return 1; }

private:
    void changeRes(int index);
    // The unconfirmed resolution goes back to the previous one.
    void revert();
    // Closes the question if the message window still shows it.
    void dropQuestion();

    int m_prevRes = -1;
    int m_ask = 1;
    bool m_asking = false;
    QString m_question;
    QTimer* m_timer = nullptr;
};
