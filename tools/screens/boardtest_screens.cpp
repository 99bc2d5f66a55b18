// The factory board-test dialog as the start-up shows it when the factory marker is missing, on a 16-camera board:
// its rows as the first seconds of a test leave them, with sensors and a key pressed.
#include "gallery.h"

#include "walk.h"

#include "app/gobj.h"
#include "libdal/dalsim.h"
#include "main/ttestwnd.h"

#include <QWidget>

void boardtestScreens(Gallery& g)
{
    Walk::Options o;
    o.boardTest = true;
    Walk walk(o);
    walk.run([&](Walk& w) {
        w.tick(2);
        for (int s : {2, 5, 11}) dalsim::sensor(s, 1);
        w.key(QStringLiteral("UP"));
        w.tick();
        g.save(QStringLiteral("boardtest_screen"), w.tv());
        g.save(QStringLiteral("boardtest"), w.read<QImage>([] { return g_obj.testWnd->grab().toImage(); }));
    });
}
