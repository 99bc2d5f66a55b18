// The Storage and S.M.A.R.T. pages as the walk reaches them from the live screen: the board's disks (formatted,
// not formatted, a DVD drive) with the focus on a slot, the format question, the auto-deletion
// list open, mirroring on with the second disks' Format off; S.M.A.R.T. off (lists off, no values) and on with the
// values of three disks and the alarm list open.
#include "gallery.h"

#include "walk.h"

#include "setup/tsetupsmart.h"
#include "setup/tsetupstrg.h"
#include "setup/tsetupwnd.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"

#include <QApplication>
#include <QLabel>

namespace
{

// The simulated board has the four "DVR" slots: two formatted disks, a new one and a DVD drive; `mirror` a mirrored
// pair in slots 0 and 1.
QString disks(bool mirror)
{
    QString ini;
    const auto hdd = [&](int slot, const char* size, const char* used, bool formatted, int temp, int tests, int errs) {
        ini += QStringLiteral("[disk%1]\ntype=hdd\nmodel=SIM-%2\nsize=%2\nused=%3\nformatted=%4\ntemperature=%5\n"
                              "tests=%6\nerrors=%7\n")
                   .arg(slot)
                   .arg(QLatin1String(size))
                   .arg(QLatin1String(used))
                   .arg(formatted ? 1 : 0)
                   .arg(temp)
                   .arg(tests)
                   .arg(errs);
    };
    hdd(0, "1T", "420G", true, 35, 120, 3);
    hdd(1, "1T", mirror ? "420G" : "0", mirror, 38, 96, 0);
    if (!mirror) {
        hdd(2, "2T", "1500G", true, 41, 310, 0);
        ini += QStringLiteral("[disk3]\ntype=cd\nmodel=DVD-RW\n");
    }
    if (mirror) ini += QStringLiteral("[storage]\nmirror=1\n");
    return ini;
}

// The page opened, its answer (asked 100 ms after the showing) in its labels, and the notice it brings closed.
void page(Walk& w, int id)
{
    w.enterSetupPage(id);
    w.waitFor([&] {
        if (auto* strg = qobject_cast<TSetupStrg*>(w.setupFrame()->page(id))) return !strg->m_total->text().isEmpty();
        if (auto* smart = qobject_cast<TSetupSmart*>(w.setupFrame()->page(id)))
            return !smart->m_on->isChecked() || smart->m_slots == 0 || !smart->m_count[0]->text().isEmpty();
        return true;
    });
    w.waitNotice();
}

} // namespace

void storageScreens(Gallery& g)
{
    Walk::Options o;
    o.deviceIni = disks(false);
    Walk walk(o);
    walk.run([&](Walk& w) {
        page(w, Btn_System_Strg);
        g.save(QStringLiteral("setup_storage"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_storage_format_question"), w.tv());
        w.key(QStringLiteral("EXIT"));
        // down the column, the total, Run, Overwrite (Mirroring when usable) to the list, and open it
        auto* strg = w.setupPage<TSetupStrg>(Btn_System_Strg);
        w.keyUntil(QStringLiteral("DOWN"), [&] { return QApplication::focusWidget() == strg->m_autoDelete; }, 12);
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_storage_autodelete_open"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.exitSetup();

        page(w, Btn_System_Smart);
        g.save(QStringLiteral("setup_smart_off"), w.tv());
        w.key(QStringLiteral("ENTER"));
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN DOWN DOWN ENTER"));
        w.waitNotice();
        w.exitSetup();
        page(w, Btn_System_Smart);
        g.save(QStringLiteral("setup_smart_on"), w.tv());
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_smart_alarm_open"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.exitSetup();
    });

    Walk::Options m;
    m.deviceIni = disks(true);
    Walk mirrored(m);
    mirrored.run([&](Walk& w) {
        page(w, Btn_System_Strg);
        g.save(QStringLiteral("setup_storage_mirroring"), w.tv());
        w.exitSetup();
    });
}
