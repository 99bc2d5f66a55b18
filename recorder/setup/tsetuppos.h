#pragma once

// Setup page 22: for each of the five text inputs (the serial port and four USB ports) its camera, line speed, added
// lines and six words typed on the full keyboard; the overlay's place and time for all of them; and, after the
// show, which ports have a device. Section POS. GUI thread.

#include "setup/tsetuppage.h"

#include <QString>

#include <memory>

class QIcon;
class TButton;
class TCombo;
class TEdit;

class TSetupPos : public TSetupPage
{
    Q_OBJECT
public:
    enum { Inputs = 5, Boxes = 5, Words = 6 };
    enum Box { Box_Channel, Box_Baud, Box_Lines, Box_OverlayPos, Box_OverlayTime };

    TSetupPos(QWidget* frame, int id, const QSize& size);
    ~TSetupPos() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void answer(int type, void* data) override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    // The caption of input button n (1-4) for a port state.
    static QString usbCaption(int n, int state);

    int m_input = 0;
    int m_word = -1; // the word field the keyboard edits, -1 none
    int m_ports[Inputs] = {};
    TButton* m_inputs[Inputs] = {};
    TCombo* m_boxes[Boxes] = {};
    TEdit* m_words[Words] = {};

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_edclicked(int id);
    void sl_reply(int id, QString text);

protected:
    void build() override;
    void load() override;
    void retranslate() override;
    int defaultId() const override { return Inputs; }

private:
    void relink();
    char* word(int id);

    std::unique_ptr<QIcon> m_iconTab;
    std::vector<QRect> m_labels;
};
