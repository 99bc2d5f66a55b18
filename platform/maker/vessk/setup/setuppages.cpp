#include "vessk/setuppages.h"

namespace vessk
{
namespace
{

// Until the pages are built: every step refuses, with its reason.
class NoPages final : public SetupPages
{
public:
    int login(const Login&) override { return -1; }
    int setWindow(QWidget*) override { return -1; }
    int connect() override { return -1; }
    void disconnect() override {}
    bool connected() const override { return false; }
    std::string reason() const override { return "remote setup pages are not built"; }
};

} // namespace

std::unique_ptr<SetupPages> SetupPages::create(Notify)
{
    return std::make_unique<NoPages>();
}

} // namespace vessk
