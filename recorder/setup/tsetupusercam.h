#pragma once

// The camera rights dialog of the User page: which cameras one user slot may view on the recorder ("Local") and
// through network clients ("Network"). It edits the camera flags of the USER section of the edit copy in place and
// keeps a byte copy of the whole section from its showing, which CANCEL, Escape and a hide of the page or the frame
// put back. A top-level, application-modal window owned by the User page. GUI thread.

#include "app/props_system.h"
#include "setup/tsetupdialog.h"

#include <QString>

class TSetupUserCam : public TSetupDialog
{
    Q_OBJECT
public:
    enum {
        Buttons = 45,
        RowCols = 21, // 20 cameras and All
        AllLocal = 20,
        FirstNet = 21,
        AllNet = 41,
        BtnOk = 43,
        BtnCancel = 44,
        KeymapSize = 44,
    };

    TSetupUserCam(QWidget* parent, int id, const QSize& size);
    ~TSetupUserCam() override;

    void init(QPixmap* background) override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    void setTitle(const QString& title);
    // The slot edited: 0 unless below the device's user count.
    void setUser(int slot);
    void buildKeymap();

    int user() const { return m_user; }

public slots:
    void sl_btnclicked(int id, int state) override;

private:
    static UserProp* section();
    static int cameraCount();
    int columnX(int c) const;

    QString m_title;
    int m_user = 0;
    int m_cameras = 0;
};
