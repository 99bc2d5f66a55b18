#include "vessk/setuppages.h"

#include "src/setupsession.h"
#include "src/setupwindow.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <mutex>

namespace vessk
{
namespace
{

constexpr int kNotifyConnect = 0x10001;
constexpr int kNotifyExit = 0x10002;
constexpr int kNotifySetupLoad = 0x40001;
constexpr int kPageCount = 4; // Layout, Colour, Information, Configuration

// The setup handle's pages: one session, its window in the host. The calls come from the host's thread; the
// session's reader thread reports a lost connection.
class Pages final : public SetupPages
{
public:
    explicit Pages(Notify notify) : m_notify(std::move(notify)) {}
    ~Pages() override { disconnect(); }

    int login(const Login& login) override
    {
        if (login.address.empty()) return fail(ErrArgument, "no recorder address");
        if (login.port < 1 || login.port > 65535)
            return fail(ErrArgument, "port " + std::to_string(login.port) + " is outside 1-65535");
        if (login.user.empty()) return fail(ErrArgument, "no user");
        m_login = login;
        m_haveLogin = true;
        return 0;
    }

    int setWindow(QWidget* host) override
    {
        if (!host) return fail(ErrArgument, "no window to draw into");
        m_host = host;
        return 0;
    }

    int connect() override
    {
        if (!m_haveLogin) return fail(ErrState, "connect before log-in");
        if (!m_host) return fail(ErrState, "connect before the window is given");
        if (m_session && m_session->isOpen()) return fail(ErrState, "already connected");
        disconnect();
        auto session = std::make_shared<SetupSession>([this](int code, const std::string& why) { lost(code, why); });
        std::string why;
        const int r = session->open(m_login, &why);
        if (r != 0) return fail(r, why);
        m_session = session;
        const QString peer = QStringLiteral("%1@%2:%3")
                                 .arg(QString::fromStdString(m_login.user), QString::fromStdString(m_login.address))
                                 .arg(m_login.port);
        // the window lives on the host's thread
        QWidget* host = m_host.data();
        const auto build = [this, host, session, peer] {
            auto* w = new SetupWindow(session, peer, host);
            if (!host->layout()) {
                auto* l = new QVBoxLayout(host);
                l->setContentsMargins(0, 0, 0, 0);
            }
            host->layout()->addWidget(w);
            w->show();
            {
                std::lock_guard<std::mutex> l(m_lock);
                m_window = w;
            }
            w->setEnd([this](int code) { ended(code); });
            // the pages' count once they are loaded, or the error
            w->load([this](int code) { emitNotify(kNotifySetupLoad, code == 0 ? kPageCount : code); });
        };
        if (QThread::currentThread() == host->thread())
            build();
        else
            QMetaObject::invokeMethod(host, build, Qt::QueuedConnection);
        emitNotify(kNotifyConnect, 0);
        return 0;
    }

    void disconnect() override
    {
        if (m_session) m_session->close();
        m_session.reset();
        QPointer<SetupWindow> w;
        {
            std::lock_guard<std::mutex> l(m_lock);
            w = m_window;
            m_window.clear();
        }
        if (w) {
            w->detach();
            // not deleted here: this may run inside one of the window's own handlers
            w->hide();
            w->deleteLater();
        }
    }

    bool connected() const override { return m_session && m_session->isOpen(); }

    std::string reason() const override
    {
        std::lock_guard<std::mutex> l(m_lock);
        return m_reason;
    }

private:
    int fail(int code, const std::string& why)
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_reason = why;
        return code;
    }

    void emitNotify(int type, int value)
    {
        if (m_notify) m_notify(type, value);
    }

    // the user ended the session from the window (GUI thread)
    void ended(int code)
    {
        if (m_session) m_session->close();
        if (code != 0) fail(code, "the session ended");
        emitNotify(kNotifyExit, code); // the caller may release the handle from here on
    }

    // the connection ended (reader thread)
    void lost(int code, const std::string& why)
    {
        QPointer<SetupWindow> w;
        {
            std::lock_guard<std::mutex> l(m_lock);
            m_reason = why;
            w = m_window;
        }
        if (w)
            QMetaObject::invokeMethod(
                w.data(),
                [w, text = QString::fromStdString(why)] {
                    if (w) w->lost(text);
                },
                Qt::QueuedConnection);
        emitNotify(kNotifyExit, code);
    }

    Notify m_notify;
    Login m_login;
    bool m_haveLogin = false;
    QPointer<QWidget> m_host;
    std::shared_ptr<SetupSession> m_session;
    mutable std::mutex m_lock; // guards m_window and m_reason (the reader thread reads them)
    QPointer<SetupWindow> m_window;
    std::string m_reason;
};

} // namespace

std::unique_ptr<SetupPages> SetupPages::create(Notify notify)
{
    return std::make_unique<Pages>(std::move(notify));
}

} // namespace vessk
