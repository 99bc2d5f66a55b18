// Network settings sections: NETADDR, NETPORT, NETEMAIL, NETCONTROL and NETDDNS.
#include "app/tproperty.h"

#include "app/caps.h"
#include "app/optionlists.h"
#include "app/tconfig.h"

#include <algorithm>
#include <cstring>

namespace
{

const char kDefaultDns[] = "8.8.8.8";

// The port checks work on the 16-bit value: 8000..9999 is in range.
bool portInRange(uint16_t port)
{
    // One compare covers both ends, because numbers below 8000 wrap round to large ones: 8000
    // gives 0, 9999 gives 1999, and 7999 gives 65535.
    return uint16_t(port - 8000) <= 1999;
}

} // namespace

void TProperty::netaddrDefaults()
{
    NetAddrProp& a = m_data.netaddr;
    // Clears the whole record first, which leaves the pppid and ppppw texts empty; neither is set
    // below.
    a = {};
    a.type = NetType_Ethernet;
    a.dhcp = 1;
    // These copies are unchecked, so each field must hold its text and the ending null; the
    // longest, the mask, needs 14 bytes.
    std::strcpy(a.name, "DVR 1");
    std::strcpy(a.ip, "0.0.0.0");
    std::strcpy(a.mask, "255.255.255.0");
    std::strcpy(a.gate, "0.0.0.0");
    std::strcpy(a.dns, kDefaultDns);
}

void TProperty::netaddrWrite()
{
    const NetAddrProp& a = m_data.netaddr;
    beginSection("NETADDR");
    setValue("type", a.type);
    setValue("dhcp", a.dhcp);
    setText("name", a.name);
    setText("ip", a.ip);
    setText("mask", a.mask);
    setText("gate", a.gate);
    setText("dns", a.dns);
    setText("pppid", a.pppid);
    setText("ppppw", a.ppppw);
    endGroup();
}

void TProperty::netaddrRead()
{
    // Comes first because the number and flag reads below use the current fields as fallbacks.
    netaddrDefaults();
    NetAddrProp& a = m_data.netaddr;
    beginGroup("NETADDR");
    // Lower and upper limit are the same, which leaves one acceptable value.
    a.type = int16_t(getInt("type", a.type, NetType_Ethernet, NetType_Ethernet)); // Ethernet only
    a.dhcp = getBool("dhcp", a.dhcp) ? 1 : 0;
    getText("name", a.name, sizeof a.name);
    getText("ip", a.ip, sizeof a.ip);
    getText("mask", a.mask, sizeof a.mask);
    getText("gate", a.gate, sizeof a.gate);
    getText("dns", a.dns, sizeof a.dns);
    getText("pppid", a.pppid, sizeof a.pppid);
    getText("ppppw", a.ppppw, sizeof a.ppppw);
    endGroup();
}

void TProperty::netportDefaults()
{
    // The values go by position in NetPortProp; the first three are the shared default that
    // netportRead also falls back to.
    m_data.netport = {8000, 8000, 8000, 80, 0};
}

void TProperty::netportWrite()
{
    const NetPortProp& p = m_data.netport;
    beginSection("NETPORT");
    setValue("watch", p.watch);
    setValue("search", p.search);
    setValue("setup", p.setup);
    setValue("web", p.web);
    setValue("upnp", p.upnp);
    endGroup();
}

void TProperty::netportRead()
{
    netportDefaults();
    NetPortProp& p = m_data.netport;
    beginGroup("NETPORT");
    // The three ports share one rule and one fallback, so the loop writes them through pointers.
    // The web port is handled apart because its fallback differs.
    const std::pair<const char*, uint16_t*> ports[] = {{"watch", &p.watch}, {"search", &p.search}, {"setup", &p.setup}};
    for (auto [key, port] : ports) {
        *port = uint16_t(getInt(key, *port));
        // The test sees the 16-bit value: a stored 70000 is cut to 4464, which is out of range and
        // becomes 8000.
        if (!portInRange(*port)) *port = 8000;
    }
    p.web = uint16_t(getInt("web", p.web));
    // Port 80 is outside the range but survives, since failing the test sets it to 80 again. A
    // stored 8080 is kept, and 443 becomes 80.
    if (!portInRange(p.web)) p.web = 80;
    p.upnp = getBool("upnp", p.upnp) ? 1 : 0;
    endGroup();
}

void TProperty::emailDefaults()
{
    m_data.email = {};
    // 25 is the standard SMTP port; the rest of the record starts cleared.
    m_data.email.port = 25;
}

void TProperty::emailWrite()
{
    const EmailProp& e = m_data.email;
    const DeviceRecord& d = m_data.devices;
    beginSection("NETEMAIL");
    setValue("on", e.on);
    setValue("authOn", e.authOn);
    setValue("sslOn", e.sslOn);
    setValue("dur", e.dur);
    setValue("port", e.port);
    setText("server", e.server);
    setText("from", e.from);
    setText("to", e.to);
    setText("id", e.id);
    setText("pw", e.pw);
    // Each flag list is as long as the device's count of that source, at most 20. Motion and video
    // loss both go by cameras. emailRead must use the same lengths, and both need the device
    // record filled first.
    setFlags("sensor", e.sensor, bounded(d.sensors, 20));
    setFlags("motion", e.motion, bounded(d.videos, 20));
    setFlags("vloss", e.vloss, bounded(d.videos, 20));
    setFlags("txtin", e.txtin, bounded(d.txtin, 20));
    setValue("smartOn", e.smartOn);
    setValue("syslogOn", e.syslogOn);
    setValue("imageOn", e.imageOn);
    endGroup();
}

void TProperty::emailRead()
{
    emailDefaults();
    EmailProp& e = m_data.email;
    const DeviceRecord& d = m_data.devices;
    beginGroup("NETEMAIL");
    e.on = getBool("on", e.on);
    e.authOn = getBool("authOn", e.authOn);
    e.sslOn = getBool("sslOn", e.sslOn);
    e.dur = getInt("dur", e.dur);
    // Accepts 0 to 3; a negative number turns large as unsigned and becomes 0 as well.
    if (uint32_t(e.dur) > 3) e.dur = 0;
    e.port = getInt("port", e.port, 1, 65535);
    getText("server", e.server, sizeof e.server);
    getText("from", e.from, sizeof e.from);
    getText("to", e.to, sizeof e.to);
    getText("id", e.id, sizeof e.id);
    getText("pw", e.pw, sizeof e.pw);
    // Flags past the device's count are not read here and stay cleared from emailDefaults.
    getFlags("sensor", e.sensor, bounded(d.sensors, 20));
    getFlags("motion", e.motion, bounded(d.videos, 20));
    getFlags("vloss", e.vloss, bounded(d.videos, 20));
    getFlags("txtin", e.txtin, bounded(d.txtin, 20));
    e.smartOn = getBool("smartOn", e.smartOn);
    e.syslogOn = getBool("syslogOn", e.syslogOn);
    e.imageOn = getBool("imageOn", e.imageOn);
    endGroup();
}

void TProperty::netctrlDefaults()
{
    NetCtrlProp& n = m_data.netctrl;
    n = {};
    // Covers all 20 entries, since netctrlRead handles just the cameras present. Resolution,
    // quality and frame rate stay 0 from the clearing above.
    for (int c = 0; c < 20; ++c) {
        n.on[c] = 1;
        n.entry[c].reserved1 = 1;
    }
}

void TProperty::netctrlWrite()
{
    const NetCtrlProp& n = m_data.netctrl;
    beginSection("NETCONTROL");
    for (int c = 0; c < bounded(m_data.devices.videos, 20); ++c) {
        const NetStreamEntry& s = n.entry[c];
        // This order is the format of the stored text, and netctrlRead takes the numbers apart in
        // the same order. The reserved1 field is not stored; reading sets it to 1 again.
        const int v[4] = {n.on[c], s.res, s.quality, s.fps};
        setValue(keyName("data", c), numbersText(v, 4));
    }
    endGroup();
}

// No defaults first: cameras at and above the video count keep what they held.
void TProperty::netctrlRead()
{
    NetCtrlProp& n = m_data.netctrl;
    // Fetched once, before the loop, for the table sizes that limit the resolution and frame rate
    // indexes.
    const EncoderCaps caps = encoderCaps();
    beginGroup("NETCONTROL");
    for (int c = 0; c < bounded(m_data.devices.videos, 20); ++c) {
        int v[4] = {1, 0, 0, 0}; // on, resolution, quality, frame rate
        // Kept in a named variable because constData points into it and is valid only while it
        // lives.
        const QByteArray text = value(keyName("data", c), QString()).toString().toLatin1();
        scanNumbers(text.constData(), v, 4, 2);
        const int on = v[0], res = v[1], quality = v[2], fps = v[3];
        NetStreamEntry& s = n.entry[c];
        n.on[c] = inRange(on, 0, 1, 1);
        s.reserved1 = 1;
        s.res = uint8_t(res);
        s.quality = uint8_t(quality);
        s.fps = uint8_t(fps);
        // The resolution is an index into the encoder's nridx table, so it must be below that
        // table's count. With a count of 0 every index fails and 0 is stored. The frame rate is
        // checked the same way against num_fidx.
        if (s.res >= caps.num_nridx) s.res = 0;
        if (s.quality > 3) s.quality = 0;
        if (s.fps >= caps.num_fidx) s.fps = 0;
    }
    endGroup();
}

void TProperty::ddnsDefaults()
{
    // The first entry of the list is the default type. If the list is empty, value(0) below gives
    // an empty text and the type stays empty.
    const QStringList types = TConfig::getdata(IDX_DATA_DDNS_TYPE);
    DdnsProp& d = m_data.ddns;
    d = {};
    // one byte a character: a character outside Latin-1 becomes "?"
    QByteArray first;
    for (QChar ch : types.value(0)) first += ch.unicode() < 256 ? char(ch.unicode()) : '?';
    // Copies at most one byte less than the field. The clearing above has left the last byte 0, so
    // the text is ended even when it fills the rest.
    std::strncpy(d.type, first.left(sizeof d.type - 1).constData(), sizeof d.type - 1);
    d.dur = 3;
}

void TProperty::ddnsWrite()
{
    const DdnsProp& d = m_data.ddns;
    beginSection("NETDDNS");
    setText("type", d.type);
    setText("serverip", d.serverip);
    setValue("serverport", d.serverport);
    setText("domain", d.domain);
    setText("id", d.id);
    setText("pw", d.pw);
    setValue("dur", d.dur);
    setText("mac", d.mac);
    endGroup();
}

void TProperty::ddnsRead()
{
    // Supplies the fallbacks for the port and the interval; the default type comes from the option
    // list, not from a constant.
    ddnsDefaults();
    DdnsProp& d = m_data.ddns;
    beginGroup("NETDDNS");
    getText("type", d.type, sizeof d.type);
    getText("serverip", d.serverip, sizeof d.serverip);
    // Port 0, the cleared default, is accepted here, unlike the mail port, which starts at 1.
    d.serverport = getInt("serverport", d.serverport, 0, 65535);
    getText("domain", d.domain, sizeof d.domain);
    getText("id", d.id, sizeof d.id);
    getText("pw", d.pw, sizeof d.pw);
    // Accepts 0 to 8, with 3 from ddnsDefaults as the fallback.
    d.dur = getInt("dur", d.dur, 0, 8);
    getText("mac", d.mac, sizeof d.mac);
    endGroup();
}
