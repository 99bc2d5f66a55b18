// The factory board-test dialog on a 16-camera board with a disk and a USB stick, its rows filled as the first
// seconds of a test leave them, alone and over the live picture as the output blends it.
#include "devicescreen.h"
#include "gallery.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "main/ttestwnd.h"
#include "toolkit/tbutton.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace
{

// The dialog over the live picture as the device blends it.
QImage overVideo(TTestWnd& dlg)
{
    return devicescreen::blend(dlg.grab().toImage(), Gallery::videoPlane(QSize(1280, 720)), dlg.pos());
}

} // namespace

void boardtestScreens(Gallery& g)
{
    devicescreen::Board board(16);
    const QFont appFont = QApplication::font();
    {
        TTestWnd dlg(nullptr, 0, QSize(496, 456));
        dlg.setAttribute(Qt::WA_DontShowOnScreen);
        dlg.move(392, 132);
        char name[] = "recorder";
        char* argv[] = {name, nullptr};
        dlg.init(1, argv);
        dlg.show();
        settle();
        dlg.sl_timeout();
        dalsim::encoderNotice(CBT_ENC_SD_MOUNT, 0, 0);
        settle();
        for (int s : {2, 5, 11}) dlg.updateSensor(s, 1);
        dlg.sl_fromDvr(SIG_IO_MOVE, 1, 0, 0, QString(), QString());
        dlg.sl_btnclicked(TTestWnd::Row_Audio, 0);
        dlg.sl_btnclicked(TTestWnd::Row_EncDec, 0);
        dlg.sl_btnclicked(TTestWnd::Row_Initialize, 0);
        dlg.sl_fromDvr(SIG_KEY, 1, Qt::Key_Up, 0, QString(), QString());
        dlg.sl_fromDvr(SIG_STORAGE_JOB, 0, 0, 0, QStringLiteral("Format HDD1 40%"), QString());
        settle();
        g.shot(QStringLiteral("boardtest"), &dlg, [&] { dlg.m_btn[TTestWnd::Row_Hdd]->setFocus(); });
        dlg.show();
        settle();
        dlg.sl_timeoutAlpha();
        g.save(QStringLiteral("boardtest_screen"), overVideo(dlg));
        dlg.hide();
        g_api.dvrfinish();
    }
    QApplication::setFont(appFont);
}
