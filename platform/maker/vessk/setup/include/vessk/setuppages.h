// The recorder's remote setup as Vessk draws it into a window of its caller: a session of the wire's setup service
// and the pages over it. Vessk's setup handle forwards its entries here.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace vessk
{

struct Login {
    std::string address;
    int port = 0;
    std::string user;
    std::string password;
};

class SetupPages
{
public:
    // type and value as the setup notifications carry them (0x10002 with 0 or an error code ends the session); called
    // from any thread
    using Notify = std::function<void(int type, int value)>;

    virtual ~SetupPages() = default;

    // Each returns 0 or an error code; reason() then tells why.
    virtual int login(const Login& login) = 0;
    virtual int setWindow(QWidget* host) = 0;
    virtual int connect() = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;
    virtual std::string reason() const = 0;

    static std::unique_ptr<SetupPages> create(Notify notify);
};

} // namespace vessk
