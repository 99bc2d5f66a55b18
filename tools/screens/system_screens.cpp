// The system log and configuration pages as the walk reaches them: the log with a full page and its slider, the
// export name keyboard, the export refused without a stick; the configuration page, its chooser with firmware
// files, the Default question and a service-code question.
#include "gallery.h"

#include "walk.h"
#include "mainpeer.h"

#include "app/gobj.h"
#include "app/tlog.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "setup/tsetupconfig.h"
#include "setup/tsetupslog.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tlistview.h"

#include <QFile>
#include <QWidget>

namespace
{

void logScreens(Gallery& g)
{
    Walk walk;
    walk.run([&](Walk& w) {
        // a working week of events: several pages
        w.gui([] {
            for (int i = 0; i < 180; ++i)
                g_api.log()->log_write(i % 3 ? LOG_LOGIN : LOG_SETUP_START, i % 3 ? "admin" : nullptr, nullptr);
        });
        w.openSetupPage(Btn_System_Slog);
        auto* slog = static_cast<TSetupSlog*>(
            static_cast<TSetupWnd*>(mainState(w.main()).wnd()[Wnd_Setup])->page(Btn_System_Slog));
        w.waitFor([&] { return !slog->m_list->m_items.isEmpty(); });
        g.save(QStringLiteral("setup_system_log_newest"), w.tv());
        w.key(QStringLiteral("RIGHT"));
        w.keys(QStringLiteral("DOWN RIGHT"));
        g.save(QStringLiteral("setup_system_log_export_focused"), w.tv());
        w.key(QStringLiteral("ENTER"));
        w.waitFor([] { return g_obj.keyboard->isVisible(); });
        g.save(QStringLiteral("setup_system_log_export_name"), w.tv());
        w.key(QStringLiteral("EXIT"));
        // no stick: the export stops at the search
        dalsim::plugMedium("USB1", false);
        w.key(QStringLiteral("ENTER"));
        w.settle(30);
        g.save(QStringLiteral("setup_system_log_no_usb"), w.tv());
        w.waitNotice();
        w.exitSetup();
    });
}

void configScreens(Gallery& g)
{
    Walk walk;
    walk.run([&](Walk& w) {
        for (const char* f : {"/backup/dvr_1022.fwr", "/backup/dvr_1030.fwr"}) {
            QFile file(w.rootPath(QString::fromLatin1(f)));
            if (file.open(QIODevice::WriteOnly)) file.write("fw");
        }
        w.openSetupPage(Btn_System_Config);
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_system_config"), w.tv());
        w.key(QStringLiteral("ENTER"));
        w.waitFor([] { return g_obj.fileWnd->isVisible(); });
        w.settle(20);
        g.save(QStringLiteral("setup_system_config_firmware_chooser"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_system_config_default_question"), w.tv());
        w.key(QStringLiteral("EXIT"));
        for (QChar d : QString::fromLatin1(TSetupConfig::serviceCode(1))) w.key(QString(d));
        g.save(QStringLiteral("setup_system_config_service_question"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.exitSetup();
    });
}

} // namespace

void systemScreens(Gallery& g)
{
    logScreens(g);
    configScreens(g);
}
