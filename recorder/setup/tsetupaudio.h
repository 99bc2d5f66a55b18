#pragma once

// Setup page 17: which audio input each camera's audio channel plays (a table of A x A cells whose edits swap two
// links) and the channel the audio output plays, heard live while the page is shown. Section AUDIO. GUI thread.

#include "setup/tsetuppage.h"

class TAlarmtbl;
class TCombo;

class TSetupAudio : public TSetupPage
{
    Q_OBJECT
public:
    TSetupAudio(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    int m_audios = 1; // A, from the live device record at build time
    TAlarmtbl* m_table = nullptr;
    TCombo* m_out = nullptr;

public slots:
    void sl_changeIndex(int id, int index) override;
    void sl_fromTable(int row, int col, int val);

protected:
    void build() override;
    void load() override;
    void retranslate() override;

private:
    // Row `row` of the table shows input `in` alone.
    void showLink(int row, int in);
};
