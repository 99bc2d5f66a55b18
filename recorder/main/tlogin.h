#pragma once

#include "toolkit/tdefwnd.h"

#include <QRect>

#include <memory>

class QIcon;
class TButton;

// The log-in window (window id 8, 320 x 140): picks one of the eight user records by its id, then reports the choice
// with sg_request(2, index); the password is asked for by the main window. Owns its buttons. GUI thread.
class TLogin : public TDefWnd
{
    Q_OBJECT
public:
    TLogin(QWidget* parent, int id, const QSize& size);
    ~TLogin() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtLanguage() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtPaint(QPaintEvent* e) override;

    void setUser(int index);
    int user() const { return m_user; }
    // The id text of user record idx of the live copy (the copy whose passwords the log-in checks).
    static QString userId(int idx);

    TButton* m_btnPrev = nullptr;
    TButton* m_btnNext = nullptr;
    TButton* m_btnOk = nullptr;
    TButton* m_btnCancel = nullptr;
    QRect m_titleRect;
    QRect m_nameRect;
    int m_user = 0;
    KeymapEntry m_keymap[4];

signals:
    void sg_request(int type, int loginIdx);

public slots:
    void sl_btnclicked(int id, int state);

private:
    void step(int dir);

    std::unique_ptr<QIcon> m_iconBtn;
    std::unique_ptr<QIcon> m_iconPrev;
    std::unique_ptr<QIcon> m_iconNext;
};
