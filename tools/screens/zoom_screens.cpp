// The zoom screen of a 16-camera recorder at 1280 x 720: camera 6 magnified two times around the middle and around
// the top-left corner, and its camera menu, each composed over the simulated video plane as the output shows it.
#include "devicescreen.h"
#include "gallery.h"

#include "app/gobj.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "main/tzoomwnd.h"
#include "toolkit/tres.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <memory>

namespace
{

// One camera's picture over the whole output: a street with two buildings and a lamp post.
QImage cameraScene(const QSize& size, int ch)
{
    QImage img(size, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect all(QPoint(0, 0), size);
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0, QColor(150, 178, 200));
    sky.setColorAt(0.6, QColor(92, 112, 128));
    p.fillRect(all, sky);
    const int horizon = size.height() * 2 / 3;
    p.fillRect(QRect(0, horizon, size.width(), size.height() - horizon), QColor(58, 62, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 104, 90));
    p.drawRect(QRect(size.width() / 8, size.height() / 4, size.width() / 4, horizon - size.height() / 4));
    p.setBrush(QColor(84, 96, 110));
    p.drawRect(QRect(size.width() * 9 / 16, size.height() / 3, size.width() / 3, horizon - size.height() / 3));
    p.setBrush(QColor(230, 214, 150));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRect(size.width() / 8 + 24 + c * size.width() / 13, size.height() / 4 + 30 + r * 70, 36, 40));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRect(size.width() / 2, size.height() / 3, 10, horizon - size.height() / 3));
    p.setBrush(QColor(250, 240, 190));
    p.drawEllipse(QPoint(size.width() / 2 + 5, size.height() / 3), 18, 18);
    QFont f = QApplication::font();
    f.setPixelSize(72);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(all, Qt::AlignCenter, QStringLiteral("CAMERA %1").arg(ch + 1));
    return img;
}

// The Qt layer over the camera, magnified as the device's zoom window says.
QImage compose(TMain& main, int ch, QWidget* popup = nullptr)
{
    settle();
    QImage osd = main.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (popup && popup->isVisible()) {
        QPainter p(&osd);
        p.drawPixmap(popup->pos() - main.pos(), popup->grab());
    }
    QImage out = cameraScene(osd.size(), ch);
    const dalsim::Zoom z = dalsim::output(0).zoom;
    if (z.on && z.w > 0 && z.h > 0)
        out = out.copy(QRect(z.x, z.y, z.w, z.h)).scaled(osd.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return devicescreen::blend(osd, out);
}

} // namespace

void zoomScreens(Gallery& g)
{
    devicescreen::Board board;
    TConfig* config = board.config();
    for (int live : {1, 0}) {
        std::strcpy(static_cast<CameraProp*>(config->getproperty(IDX_PROP_CAM, live))->cam[5].name, "Front Gate");
    }
    board.start();

    {
        TMain main(nullptr, Wnd_Main, TDVRAPI::outputSize(1));
        devicescreen::showMain(main, false);
        g_api.alphaFill(0, 0, main.width(), main.height(), -1);
        main.changeDisplay(1);
        g_api.dispLayout(8, 0);

        const int ch = 5;
        auto* zoom = main.wnd<TZoomWnd>(Wnd_Zoom);
        zoom->setCamera(ch);
        g_api.setOsdOn(0);
        g_api.setOsdLock(1);
        zoom->show();
        g.save(QStringLiteral("zoom_centre_cam6"), compose(main, ch));

        // the navigator's rectangle dragged to the top-left corner
        const QRect nav = zoom->navRect();
        zoom->placeZoom(nav.topLeft());
        g.save(QStringLiteral("zoom_top_left_cam6"), compose(main, ch));

        // the camera menu open over the buttons
        QMenu* menu = zoom->camMenu();
        QTimer::singleShot(200, menu, [&] {
            g.save(QStringLiteral("zoom_camera_menu"), compose(main, ch, menu));
            menu->close();
        });
        zoom->evtKeydown(Qt::Key_0);

        zoom->evtKeydown(Qt::Key_Escape);
        main.hide();
        g_api.dvrfinish();
    }
}
