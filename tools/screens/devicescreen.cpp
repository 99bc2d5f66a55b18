#include "devicescreen.h"
#include "dvrpeer.h"

#include "app/gobj.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "toolkit/tres.h"
#include "libdal/dalsim.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace devicescreen
{

QImage cellVideo(const QSize& size)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(QColor(8, 8, 8));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tints[] = {QColor(64, 96, 84), QColor(104, 86, 66),  QColor(62, 78, 112), QColor(98, 98, 82),
                            QColor(92, 68, 92), QColor(70, 100, 110), QColor(110, 80, 70), QColor(76, 92, 64)};
    for (const LayoutCell& c : dalsim::cells(0)) {
        if (!c.show || c.channel < 0) continue;
        const QRect cell(c.x, c.y, c.w, c.h);
        // Tints repeat after eight cameras: channels 1 and 9 share one.
        const QColor base = tints[c.channel % 8];
        QLinearGradient sky(cell.topLeft(), cell.bottomLeft());
        sky.setColorAt(0, base.lighter(170));
        sky.setColorAt(0.65, base);
        p.fillRect(cell, sky);
        // For a cell 360 high at top 0 the horizon is row 240. QRect::bottom() is the last row
        // inside, 359, so the ground needs the + 1 to be 120 rows high.
        const int horizon = cell.top() + cell.height() * 2 / 3;
        p.fillRect(QRect(cell.left(), horizon, cell.width(), cell.bottom() - horizon + 1), base.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(base.lighter(125));
        p.drawRect(QRect(cell.left() + cell.width() / 6, cell.top() + cell.height() / 3, cell.width() / 5,
                         horizon - cell.top() - cell.height() / 3));
        p.setBrush(base.darker(120));
        p.drawRect(QRect(cell.left() + cell.width() * 3 / 5, cell.top() + cell.height() * 2 / 5, cell.width() / 4,
                         horizon - cell.top() - cell.height() * 2 / 5));
        // the camera's number, large and faint, in the middle of its picture
        QFont f = QApplication::font();
        // A 360-high cell gets 51 pixels; a 720-high one would get 102 and is held at 64.
        f.setPixelSize(std::clamp(cell.height() / 7, 14, 64));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 70));
        p.drawText(cell, Qt::AlignCenter, QStringLiteral("CAMERA %1").arg(c.channel + 1));
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(0, 0, 0));
        // A one-pixel outline reaches one past the rectangle's width and height, so it is shrunk
        // to stay off the neighbouring cells.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    return img;
}

QImage blend(const QImage& osd, QImage video, QPoint at)
{
    const QImage layer = osd.convertToFormat(QImage::Format_ARGB32);
    video = video.convertToFormat(QImage::Format_ARGB32);
    const dalsim::AlphaMap alpha = dalsim::alphaMap();
    // Clipping to the video keeps both scan line indexes in range; a layer wholly outside gives an
    // empty area and the loops do not run.
    const QRect area = QRect(at, layer.size()).intersected(video.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* o = reinterpret_cast<const QRgb*>(layer.constScanLine(y - at.y()));
        QRgb* v = reinterpret_cast<QRgb*>(video.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb s = o[x - at.x()];
            if ((s & 0xffffff) == 0) continue;
            const int l = alpha.osdWeight(x, y);
            // Weights run in sevenths: layer 200 over video 60 at weight 5 gives (1000 + 120) / 7
            // = 160.
            auto mix = [&](int a, int b) { return (a * l + b * (7 - l)) / 7; };
            v[x] = qRgb(mix(qRed(s), qRed(v[x])), mix(qGreen(s), qGreen(v[x])), mix(qBlue(s), qBlue(v[x])));
        }
    }
    return video;
}

Board::Board(int sensors) : m_dev(std::make_unique<DeviceRecord>())
{
    qputenv("DVR_ROOT", m_root.path().toLocal8Bit());
    QDir(m_root.path()).mkpath(QStringLiteral("dvr"));
    QDir(m_root.path()).mkpath(QStringLiteral("tmp"));
    dalsim::reset();
    dalsim::setCameras(16);
    dalsim::setTickInterval(3600 * 1000);
    DeviceRecord& dev = *m_dev;
    dev = DeviceRecord{};
    std::strcpy(dev.model, "SIM-16");
    std::strcpy(dev.oem, "Q7");
    dev.version = 1021;
    dev.videos = 16;
    dev.audios = 4;
    dev.sensors = sensors;
    dev.alarmouts = 4;
    dev.users = 8;
    dev.frames = 480;
    // The configuration is given the record's address, so m_dev is declared before m_config and
    // outlives it.
    m_config = std::make_unique<TConfig>(QStringLiteral("/dvr/gallery.conf"), &dev);
    g_obj.config = m_config.get();
}

void Board::start()
{
    for (int live : {1, 0})
        static_cast<DisplayProp*>(m_config->getproperty(IDX_PROP_DISPLAY, live))->res = 2; // 1280 x 720
    DalInit();
    DalStart();
    g_obj.res->setScreenSize(TDVRAPI::outputSize(1));
}

Board::~Board()
{
    // The global pointer is cleared before its object is destroyed, so it never dangles.
    g_obj.config = nullptr;
    m_config.reset();
    dalsim::reset();
    qunsetenv("DVR_ROOT");
}

void showMain(TMain& main, bool cameras)
{
    TDVRAPI::getCaps(nullptr, nullptr, &bridgeState(g_api).caps().vout);
    DalVoutSetVgaRes(0, 2);
    g_api.initOsd();
    if (cameras) g_api.camSetdevice(1);
    main.m_ready = 1;
    main.move(0, 0);
    main.setAttribute(Qt::WA_DontShowOnScreen);
    main.show();
}

} // namespace devicescreen
