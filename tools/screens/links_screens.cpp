// The link and port pages of the Device category as a user reaches them by keys from the live screen: Alarm, Audio,
// PTZ and POS, each with its focus, in its editing state (the table's edit mode, a list open, the keyboard on a
// word, a pressed direction) and while its Apply runs (the frame takes no keys then).
#include "gallery.h"

#include "walk.h"

#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "setup/tsetuppos.h"

namespace
{

// The key held down, the picture taken, then the key let go.
QImage holding(Walk& w, const char* label)
{
    const uint32_t code = dalsim::keyCode(label);
    dalsim::pressKey(1, code);
    w.settle();
    QImage shot = w.tv();
    dalsim::pressKey(2, code);
    w.settle();
    return shot;
}

// Apply of the focused page's Apply button: the picture while the notice stands, then the notice closes.
void applying(Walk& w, Gallery& g, const QString& name)
{
    w.key(QStringLiteral("ENTER"));
    g.save(name, w.tv());
    w.waitNotice();
}

} // namespace

void linksScreens(Gallery& g)
{
    // sensors linked to the outputs, the buzzer and the pop-up
    Walk::Options links;
    links.settings = {{QStringLiteral("ALARM/sensorOn00"), QStringLiteral("1000100000000000")},
                      {QStringLiteral("ALARM/sensorOn01"), QStringLiteral("0100010000000000")},
                      {QStringLiteral("ALARM/sensorOn02"), QStringLiteral("0010000000000000")},
                      {QStringLiteral("ALARM/sensorOn04"), QStringLiteral("1111000000000000")},
                      {QStringLiteral("ALARM/sensorOn05"), QStringLiteral("0000000011000000")},
                      {QStringLiteral("ALARM/sensortype00"), QStringLiteral("0000110000000000")}};
    Walk four(links);
    four.run([&](Walk& w) {
        // Alarm: the sensor types, their list, the sensor links and the table's edit mode
        if (!w.openSetupPage(Btn_Device_Alarm)) return;
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_alarm_sensor_type"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_alarm_sensor_type_list"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER UP RIGHT ENTER"));
        g.save(QStringLiteral("setup_alarm_sensor_in"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER RIGHT DOWN ENTER"));
        g.save(QStringLiteral("setup_alarm_sensor_in_editing"), w.tv());
        w.keys(QStringLiteral("EXIT UP RIGHT RIGHT RIGHT RIGHT ENTER"));
        g.save(QStringLiteral("setup_alarm_duration"), w.tv());
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN DOWN"));
        applying(w, g, QStringLiteral("setup_alarm_applying"));
        w.exitSetup();

        // Audio on four inputs: the links, a swap in edit mode, the output list
        if (!w.openSetupPage(Btn_Device_Audio)) return;
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_audio_4_inputs"), w.tv());
        w.keys(QStringLiteral("ENTER RIGHT ENTER"));
        g.save(QStringLiteral("setup_audio_4_inputs_editing"), w.tv());
        w.keys(QStringLiteral("EXIT DOWN ENTER"));
        g.save(QStringLiteral("setup_audio_out_list"), w.tv());
        w.keys(QStringLiteral("EXIT DOWN"));
        applying(w, g, QStringLiteral("setup_audio_applying"));
        w.exitSetup();

        // PTZ: the live picture of camera 1 in the preview, the driver list, a direction held on the pad
        if (!w.openSetupPage(Btn_Device_Ptz)) return;
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_ptz_preview"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_ptz_driver_list"), w.tv());
        w.keys(QStringLiteral("EXIT DOWN DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_ptz_pad_keys"), holding(w, "LEFT"));
        w.keys(QStringLiteral("EXIT DOWN"));
        applying(w, g, QStringLiteral("setup_ptz_applying"));
        w.exitSetup();
    });

    // sixteen audio inputs; text-input ports in mixed states and Korean words
    Walk::Options o;
    o.deviceIni = QStringLiteral("audios=16\n");
    const QByteArray start = QByteArray("\xEC\x8B\x9C\xEC\x9E\x91 TOTAL");
    const QByteArray ignore = QByteArray("\xEC\xB7\xA8\xEC\x86\x8C");
    o.settings = {{QStringLiteral("POS/s[0].ta_start"), QString::fromLatin1(start)},
                  {QStringLiteral("POS/s[0].ta_end"), QStringLiteral("THANK YOU")},
                  {QStringLiteral("POS/s[0].ignore"), QString::fromLatin1(ignore)},
                  {QStringLiteral("POS/s[0].channel"), QStringLiteral("3")}};
    Walk sixteen(o);
    sixteen.run([&](Walk& w) {
        if (!w.openSetupPage(Btn_Device_Audio)) return;
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_audio_16_inputs"), w.tv());
        w.exitSetup();

        PosInfo ports{};
        ports.serial = 1;
        ports.usb[0] = 1;
        ports.usb[2] = 1;
        dalsim::setPosPorts(ports);
        if (!w.openSetupPage(Btn_Device_Pos)) return;
        // the port query goes 100 ms after the show
        w.waitFor([&] {
            auto* pos = w.setupPage<TSetupPos>(Btn_Device_Pos);
            return pos && pos->m_ports[1] != 0;
        });
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_pos_ports"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_pos_channel_list"), w.tv());
        w.keys(QStringLiteral("EXIT DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_pos_keyboard"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN"));
        applying(w, g, QStringLiteral("setup_pos_applying"));
        w.exitSetup();
    });
}
