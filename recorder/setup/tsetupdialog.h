#pragma once

// What the setup pages' check dialogs share (the E-mail events, the user's camera rights): a top-level,
// application-modal window of buttons ending with OK and CANCEL, the clicks of them all, their captions, the byte
// copy of the edited section that CANCEL puts back, and the keys the owning page passes on while it shows. The page
// owns it for the whole run. GUI thread.

#include "toolkit/tdefwnd.h"

#include <QByteArray>
#include <QEvent>

#include <memory>
#include <vector>

class QIcon;
class QPainter;
class TButton;

class TSetupDialog : public TDefWnd
{
    Q_OBJECT
public:
    // Buttons 0 .. `buttons` - 1; OK and CANCEL are the last two.
    TSetupDialog(QWidget* parent, int id, const QSize& size, int buttons);
    ~TSetupDialog() override;

    // A dialog of its own window (no parent), initialised, hidden, in the middle of the screen.
    template <typename Dialog> static std::unique_ptr<Dialog> make(const QSize& size)
    {
        auto d = std::make_unique<Dialog>(nullptr, -1, size);
        d->init(nullptr);
        static_cast<TSetupDialog*>(d.get())->placeMiddle();
        return d;
    }

    void connectTo() override;
    void disconnectFrom() override;
    void evtLanguage() override;

    TButton* button(int id) const { return id >= 0 && id < int(m_btn.size()) ? m_btn[size_t(id)] : nullptr; }
    const std::vector<KeymapEntry>& keymap() const { return m_keymap; }

    // Shows the dialog in front, centred on `over`.
    void open(QWidget* over);
    // CANCEL, when the dialog shows (a hide of the page or the frame).
    void cancelShown();
    // A key of the owning page: posted to the dialog while it shows (true), else left to the page.
    bool passKey(QEvent::Type type, int key);

public slots:
    virtual void sl_btnclicked(int id, int state) = 0;

protected:
    int okId() const { return int(m_btn.size()) - 2; }
    int cancelId() const { return int(m_btn.size()) - 1; }
    // OK and CANCEL with m_iconBtn, side by side in the middle, `bottom` pixels above the lower edge.
    void createOkCancel(int bottom);
    // The byte copy CANCEL puts back: `size` bytes of `section`, none when it is null.
    void keepRestore(const void* section, int size);
    // OK (the edits stay) or CANCEL (only the copy of this showing goes back into `section`); then hidden.
    void finish(bool ok, void* section);
    // The dialog's picture, or its plain colour where there is none.
    void paintBackground(QPainter& p);

    std::vector<TButton*> m_btn;
    std::unique_ptr<QIcon> m_iconCheck;
    std::unique_ptr<QIcon> m_iconBtn;
    std::vector<KeymapEntry> m_keymap;

private:
    void placeMiddle();

    QByteArray m_restore;
};
