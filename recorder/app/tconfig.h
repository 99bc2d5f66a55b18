#pragma once

#include "app/tproperty.h"

#include <QObject>
#include <QString>
#include <QStringList>

struct CameraProp;
struct RecordEntry;

// The configuration manager: the live copy of the settings (on the working file under /tmp), the edit copy the
// setup pages change in place, saving, import and the option lists. Lives in g_obj slot 2 for the whole run.
class TConfig : public QObject
{
    Q_OBJECT
public:
    TConfig(const QString& path, const DeviceRecord* device);
    ~TConfig() override;

    // Section idx of the live copy (live != 0) or the edit copy; null outside 0..33.
    void* getproperty(int idx, int live);
    int apply(int idx, void* outEdit = nullptr, void* outLive = nullptr, int bsave = 1);
    int revert(int idx, void* outEdit = nullptr, void* outLive = nullptr);
    void save(int idx);
    void setdefault(int idx);
    // Passes section idx (1..30) of the edit copy through its write and read routines: values that were put in
    // whole (a remote-setup image) come out in the ranges a read of the file gives, so the next start reads them
    // back unchanged.
    void mend(int idx);
    int reload(const QString& path);
    // The same for a file's text read already (readWhole), so that the read can stay off the GUI thread.
    int reloadText(const QByteArray& text);
    // After an import into the edit copy: the live copy's passwords (NETADDR, NETEMAIL, NETDDNS) back in it, and each
    // user slot's where its ID is the live one's. A slot of another ID gets no password, no right and no camera, so
    // it cannot log in until the administrator sets its password (passwordUnset); the administrator's slot always
    // keeps the live password.
    void keepPasswords();
    // A settings file's text with every password key written empty, for a copy that leaves the recorder.
    static QByteArray withoutPasswords(const QByteArray& text);
    int getmaxlength(int kind);

    static double loadfactor(int res, double fps);
    // The recording load of the first `count` entries, without the cameras `cameras` marks disabled (null: all
    // count), as the setup pages count it.
    static double tableload(const RecordEntry* entries, int count, const CameraProp* cameras);
    // The budget rule: the load truncated toward zero is not above `frames`; a load that is no finite number fails.
    static bool withinBudget(double load, int frames);
    double getrecordload(const RecordEntry* entries, int cam);
    QString getrecordloadtext(const RecordEntry* entries, int cam);
    QString timetext(int h, int m, int s);
    QString datetext(int y, int m, int d);

    // Option lists (kinds IDX_DATA_*).
    static QStringList getdata(int kind);
    int getvaluefromindex(int kind, int vidx);
    // The two kinds whose values are not numbers: frame rate (kind 12) and pan-tilt-zoom driver name (kind 41).
    double fpsFromIndex(int vidx);
    const char* driverFromIndex(int vidx);
    int getindexfromvalue(int kind, int value);
    int getindexfromvalue(int kind, const char* value);

    const QString& path() const { return m_path; }
    const QString& tmppath() const { return m_tmppath; }

private:
    TProperty* m_live = nullptr;
    TProperty* m_edit = nullptr;
    QString m_path;
    QString m_tmppath;
};
