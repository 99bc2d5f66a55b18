// The upgrade panel picture that the firmware installer shows while the program is not running.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "root/dvrpath.h"
#include "toolkit/tres.h"

#include <QFile>
#include <QImage>
#include <QPainter>

void TMain::readyUpgradeImage(const char* path, const char* version)
{
    qDebug("TMain::readyUpgradeImage.. szpath:%s fwr_ver:%s\n", path ? path : "", version ? version : "");
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    const QString current = dvrprops::versionText(dev ? dev->version : 0);
    const QString next = QString::fromLatin1(version ? version : "");
    const auto theme = [](int id) { return g_obj.res ? g_obj.res->color(id) : QColor(Qt::white); };

    const QSize size = TRes::size(126);
    QImage image(size, QImage::Format_ARGB8565_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        if (g_obj.res) p.drawPixmap(0, 0, *g_obj.res->pixmap(126));
        // rectangles from their first to their last pixel
        const auto box = [](int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); };
        p.setPen(theme(30));
        p.drawText(box(0, 0, size.width() - 1, 31), Qt::AlignCenter, TString::uiText(242));
        p.setPen(theme(31));
        const int labels[4] = {253, 254, 241, 79};
        // the labels take the whole width left of the value boxes, and shrink to fit a long translation
        for (int i = 0; i < 4; ++i)
            drawTextFit(&p, box(6, 50 + 34 * i, 162, 73 + 34 * i), Qt::AlignRight | Qt::AlignVCenter,
                        TString::uiText(labels[i]));
        const QPen frame(theme(35), 2);
        const QPen pen(theme(31));
        const QString values[2] = {current, next};
        for (int i = 0; i < 2; ++i) {
            p.setPen(frame);
            p.drawRect(box(170, 50 + 34 * i, 389, 73 + 34 * i));
            p.setPen(pen);
            p.drawText(box(174, 50 + 34 * i, 389, 73 + 34 * i), Qt::AlignLeft | Qt::AlignVCenter, values[i]);
        }
        p.fillRect(box(170, 118, 389, 141), QBrush(QColor(0, 0, 255), Qt::SolidPattern));
        p.setPen(frame);
        p.drawRect(box(170, 118, 389, 141));
        p.drawRect(box(170, 152, 389, 175));
    }

    QFile file(dvrPath(QString::fromUtf8(path ? path : "")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    // the RGB565 value of each pixel, low byte first; the alpha is dropped
    const QImage rgb = image.convertToFormat(QImage::Format_RGB16);
    QByteArray raw;
    raw.reserve(size.width() * size.height() * 2);
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const quint16*>(rgb.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            raw.append(char(line[x] & 0xff));
            raw.append(char(line[x] >> 8));
        }
    }
    file.write(raw);
}
