#pragma once

#include "toolkit/tdefwnd.h"

#include <QStringList>

#include <memory>

class QIcon;
class TButton;

// The message box (window id 1, g_obj slot 7): a title, a text or a few lines, OK and/or CANCEL; it hides itself
// and then answers sg_request(Answer_Ok) for OK, sg_request(Answer_Cancel) for CANCEL or Escape. Application-modal.
// GUI thread.
class TMsgWnd : public TDefWnd
{
    Q_OBJECT
public:
    // What sg_request answers; also the ids of the two buttons.
    enum Answer { Answer_Ok = 0, Answer_Cancel = 1 };

    TMsgWnd(QWidget* parent, int id, const QSize& size);
    ~TMsgWnd() override;

    void init(QPixmap* background) override;
    void setTitle(const QString& title) { m_title = title; }
    void setText(const QString& text);
    void setLines(const QStringList& lines);
    // 1 OK alone, 2 CANCEL alone, 3 both; anything else no button.
    void setButtons(int mode);

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtLanguage() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtPaint(QPaintEvent* e) override;

    TButton* m_btnOk = nullptr;
    TButton* m_btnCancel = nullptr;
    QString m_title;
    QString m_text;
    QStringList m_lines;
    KeymapEntry m_keymap[2];

signals:
    void sg_request(int type);

public slots:
    void sl_btnclicked(int id, int state);

private:
    // The message band between the title and the buttons; the window grows by what its lines need beyond it.
    QRect bodyRect() const;
    void fitHeight();

    std::unique_ptr<QIcon> m_icon;
    int m_baseHeight = 0;
};
