#pragma once

#include <QByteArray>
#include <QObject>
#include <QSignalSpy>
#include <QString>

#include <memory>

class TDVRAPI;

// Passes a bridge's notifications on in the thread that made it: straight on for a notification sent there,
// through the event loop for one sent by the device layer's threads.
class BridgeRelay : public QObject
{
    Q_OBJECT
public:
    explicit BridgeRelay(TDVRAPI* api);

signals:
    void sg_dvrNotify(int type, int val1, int val2, int rs_type, QString str, QString strm);
    void sg_fromDvr(int type, int val1, int val2, int p, QByteArray line);
};

namespace detail
{
struct RelayHolder {
    std::unique_ptr<BridgeRelay> relay;
};
} // namespace detail

// A QSignalSpy on one of a bridge's notification signals that records only in the test's thread. A QSignalSpy on
// the bridge itself would record on the device layer's threads while the test reads it.
class BridgeSpy : private detail::RelayHolder, public QSignalSpy
{
public:
    enum Signal { Notify, FromDvr };
    explicit BridgeSpy(TDVRAPI* api, Signal which = Notify);
};
