#pragma once

#include "win/messages.h"

#include <QString>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace wnd
{
class WidgetWindow;
}

// The web-page control: a window inside its container's window that holds the live pane and, once wanted, the search
// pane, each made by its display library (loaded by full path from the control's folder), one shown at a time. The
// page drives it through its dispatch interface (the Qt properties and invokable methods below, by the table of
// dispatchtable.h); the panes drive it with UM_CHANGE_PANE and UM_COMMON_TERM. Host's window thread.
class COxwynCtrl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIP READ serverIp WRITE setServerIp)
    Q_PROPERTY(int ServerPort READ serverPort WRITE setServerPort)
    Q_PROPERTY(int ServerPlaybackPort READ serverPlaybackPort WRITE setServerPlaybackPort)
    Q_PROPERTY(QString UserID READ userId WRITE setUserId)
    // write-only for the page: reading gives the empty text
    Q_PROPERTY(QString UserPassword READ userPasswordForPage WRITE setUserPassword)
    Q_PROPERTY(int MaxChannel READ maxChannel WRITE setMaxChannel)
    Q_PROPERTY(int Division READ division WRITE setDivision)
    Q_PROPERTY(int enableRemoteSetup READ enableRemoteSetup WRITE setEnableRemoteSetup)
    Q_PROPERTY(QString ServerType READ serverTypeText WRITE setServerType)
    Q_PROPERTY(QString Version READ version WRITE setVersion)

public:
    explicit COxwynCtrl(QWidget* parent = nullptr);
    ~COxwynCtrl() override;

    // The control's window creation inside container (a message-layer window whose widget becomes the parent):
    // its handle, the module folder made current, the ini files, the first size from the image ini.
    HWND createWindow(HWND container, const QRect& rect);
    HWND hwnd() const;
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);

    QString serverIp() const { return m_serverIp; }
    void setServerIp(const QString& ip);
    int serverPort() const { return m_serverPort; }
    void setServerPort(int port);
    int serverPlaybackPort() const { return m_serverPlaybackPort; }
    void setServerPlaybackPort(int port);
    QString userId() const { return m_userId; }
    void setUserId(const QString& user);
    QString userPasswordForPage() const { return QString(); }
    void setUserPassword(const QString& password);
    int maxChannel() const { return m_maxChannel; }
    void setMaxChannel(int value);
    int division() const { return m_division; }
    void setDivision(int value);
    int enableRemoteSetup() const { return m_enableRemoteSetup; }
    void setEnableRemoteSetup(int value);
    QString serverTypeText() const;
    void setServerType(const QString& type);
    QString version() const { return QString(); }
    void setVersion(const QString&);

    Q_INVOKABLE void SetServerInfo(const QString& ip, int port, int playbackport, const QString& user,
                                   const QString& passwd);
    Q_INVOKABLE void ConnectServer();
    Q_INVOKABLE void Disconnect();
    Q_INVOKABLE void SetServerInfo2(const QString& ip, int port, int playbackport, const QString& user,
                                    const QString& passwd, int enableRemoteSetup);
    Q_INVOKABLE bool trusElevate(QVariant& ret);
    Q_INVOKABLE bool trusNeedElevate(QVariant& ret);
    Q_INVOKABLE void AboutBox();

    // what the control holds (for its host and the tests)
    int serverType() const { return m_serverType; }
    bool isModified() const { return m_modified; }
    QString moduleFolder() const { return m_moduleFolder; }
    QString configIni() const { return m_configIni; }
    QString imageIni() const { return m_imageIni; }
    QSize paneSize() const { return QSize(m_width, m_height); }
    QWidget* livePane() const { return m_livePane; }
    QWidget* searchPane() const { return m_searchPane; }
    bool liveLoaded() const;
    // the password, for the connection only
    const QString& password() const { return m_userPassword; }

signals:
    // a modal dialog of the control is about to run (its host's test mode answers it)
    void dialogOpening(QWidget* dialog);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct LiveBinding;
    struct SearchBinding;

    void loadLive();
    bool loadSearch();
    // the log-in dialog owned by the container's window with userId filled in; true on OK (user and password taken)
    bool askLogin(const QString& userId);
    // Connect from its third step: the live library's connect export, a message on failure
    void connectLive();
    void placePane(QWidget* pane);
    QWidget* ownerWindow() const;
    void freeLibraries();

    QString m_serverIp;
    int m_serverPort = 0;
    int m_serverPlaybackPort = 0;
    QString m_userId;
    QString m_userPassword;
    int m_maxChannel = 0;
    int m_division = 0;
    int m_enableRemoteSetup = 0;
    int m_serverType = 2;
    bool m_modified = false;
    QString m_moduleFolder;
    QString m_configIni;
    QString m_imageIni;
    int m_width = 1024;
    int m_height = 768;
    std::unique_ptr<LiveBinding> m_live;
    std::unique_ptr<SearchBinding> m_search;
    QPointer<QWidget> m_livePane;
    QPointer<QWidget> m_searchPane;
    std::unique_ptr<wnd::WidgetWindow> m_window;
    HWND m_container = nullptr;
};
