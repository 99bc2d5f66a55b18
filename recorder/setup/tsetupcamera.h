#pragma once

// Setup page 15: each camera's name (typed on the full keyboard), whether its input is switched off and whether it
// is covert, and the recorder's video standard. Section CAMERA; nothing reaches the device before Apply. GUI
// thread.

#include "setup/tsetuppage.h"

#include <QIcon>

#include <memory>

class QLabel;
class TButton;
class TEdit;

class TSetupCamera : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnDisable = 20, BtnCovert = 21 };

    TSetupCamera(QWidget* frame, int id, const QSize& size);
    ~TSetupCamera() override;

    void connectTo() override;
    void evtKeydown(int key) override;
    void evtPaint(QPaintEvent* e) override;

    TEdit* nameEdit() const { return m_name; }
    QLabel* signalLabel() const { return m_signal; }
    TButton* disableBox() const { return m_disable; }
    TButton* covertBox() const { return m_covert; }

public slots:
    void sl_btnclicked(int id, int state) override;
    // A click on the name edit (or Enter on it) opens the keyboard.
    void sl_edclicked(int id);
    void sl_reply(int idx, QString text);

protected:
    void build() override;
    void load() override;
    void adjustKeymap() override;
    int defaultId() const override { return 22; }

private:
    QLabel* m_signal = nullptr;
    TEdit* m_name = nullptr;
    TButton* m_disable = nullptr;
    TButton* m_covert = nullptr;
    std::unique_ptr<QIcon> m_iconBox;
    QRect m_labelRects[4];
    int m_kbOwner = -1;
};
