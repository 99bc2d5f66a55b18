// The setup frame as a user reaches it from the live screen by keys: the frame on each category, the OSD page
// focused, with its list open, its slider locked and while its Apply runs, and the SHUTDOWN question. Pages of later
// issues add their own pictures with Walk::openSetupPage.
#include "gallery.h"

#include "walk.h"

#include "dvr/setupacts.h"
#include "main/tmain.h"
#include "setup/setuppages.h"

namespace
{

const char* categoryName(int category)
{
    switch (category) {
    case Btn_Display:
        return "display";
    case Btn_Record:
        return "record";
    case Btn_Device:
        return "device";
    case Btn_Network:
        return "network";
    default:
        return "system";
    }
}

} // namespace

void setupScreens(Gallery& g)
{
    Walk walk;
    walk.run([&](Walk& w) {
        // each category as it opens: its first page, the focus on the category's button
        for (int category : kSetupCategories) {
            if (!w.openSetup(category)) continue;
            g.save(QStringLiteral("setup_%1").arg(QLatin1String(categoryName(category))), w.tv());
            w.exitSetup();
        }

        // the OSD page: into it, its date list open, its slider locked, its Apply running
        if (w.openSetupPage(Btn_Display_Osd)) {
            w.key(QStringLiteral("RIGHT"));
            g.save(QStringLiteral("setup_osd_focused"), w.tv());
            w.key(QStringLiteral("ENTER"));
            g.save(QStringLiteral("setup_osd_list_open"), w.tv());
            w.key(QStringLiteral("ENTER"));
            w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
            g.save(QStringLiteral("setup_osd_slider_locked"), w.tv());
            w.keys(QStringLiteral("LEFT LEFT"));
            g.save(QStringLiteral("setup_osd_slider_moved"), w.tv());
            w.keys(QStringLiteral("RIGHT RIGHT ENTER"));
            w.keys(QStringLiteral("DOWN DOWN DOWN DOWN"));
            w.key(QStringLiteral("ENTER"));
            g.save(QStringLiteral("setup_osd_applying"), w.tv());
            w.waitNotice();
            w.exitSetup();
        }

        // SHUTDOWN, under the System pages, asks first
        if (w.openSetup(Btn_System)) {
            int pages = 0;
            for (const SetupPageInfo* p = setupPagesBegin(); p != setupPagesEnd(); ++p)
                pages += p->category == Btn_System;
            for (int i = 0; i <= pages; ++i) w.key(QStringLiteral("DOWN"));
            g.save(QStringLiteral("setup_system_shutdown_focused"), w.tv());
            w.key(QStringLiteral("ENTER"));
            g.save(QStringLiteral("setup_shutdown_question"), w.tv());
            w.key(QStringLiteral("EXIT"));
            w.exitSetup();
        }
    });
}
