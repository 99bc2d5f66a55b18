#pragma once

// Setup page 36: the firmware version, and the whole-system operations the main window carries out: firmware
// upgrade from a "*.fwr" file on a USB stick, export and import of the configuration file, factory defaults, and four
// service actions behind 8-digit codes typed on the page (each asked before it is sent). Edits no settings section of
// its own: no Apply. GUI thread.

#include "setup/tsetuppage.h"

#include <QString>

class QLabel;
class TButton;

class TSetupConfig : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnUpgrade = 0, BtnExport = 1, BtnImport = 2, BtnDefault = 3, NameBytes = 256, CodeDigits = 8 };
    enum Req { ReqNone = -1, ReqUpgrade = 0, ReqExport = 1, ReqImport = 2, ReqDefault = 3 };

    TSetupConfig(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void answer(int type, void* data) override;

    // Reply 74: a stick was found; asks to mount it while an upgrade, export or import is under way.
    void openExtSd(const void* data);
    // Reply 75: the stick is mounted; the file chooser (upgrade, import) or the name keyboard (export) opens.
    void chooseFile(const void* data);
    // Adds a key to the service-code buffer; a digit key returns true (it is not traced).
    bool checkServiceCode(int key);

    // The four service codes in search order.
    static const char* serviceCode(int i);

    TButton* m_btn[4] = {};
    QLabel* m_version = nullptr;
    QRect m_captionVersion;
    QRect m_captionConfig;
    int m_reqId = ReqNone;
    char m_fileName[NameBytes] = {};
    QString m_code;
    // the service action the open question asks for, 0 none
    int m_service = 0;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_replyVk(int idx, QString text);
    void sl_replyFile(QString name);
    void sl_fromMsg(int idx);

protected:
    void build() override;
    void load() override;
    void retranslate() override;
    void adjustKeymap() override;

private:
    // Keeps a name as UTF-8 of at most 255 bytes; false (and the warning) for a name with a control character.
    bool takeName(const QString& name);
    void askQuestion(int title);
};
