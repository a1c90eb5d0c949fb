// The program's platform away from Windows: a simulated desktop with two game clients side by
// side, as a player with two characters has them, shown once the program starts for good in a
// window whose keys and clicks reach it as the hardware's; message boxes and the clipboard go to
// the real desktop through Qt.
#include <optional>

#include "desktop_view.h"
#include "function_key_relay.h"
#include "key_forwarder.h"
#include "os/system.h"
#include "platform_setup.h"
#include "qt_face/look.h"
#include "qt_host.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"

namespace app {
namespace {

constexpr int kViewLeft = 480;

class SimulatedDesktopSetup : public PlatformSetup {
public:
    SimulatedDesktopSetup() {
        desktop_.set_host(std::make_shared<QtHost>());
        desktop_.set_virtual_screen({0, 0, 2112, 840});
        sim::add_game_client(desktop_, {16, 40});
        sim::add_game_client(desktop_, {1072, 40});
        qt_face::ensure_app();
    }

    // A test's copy of the program takes a one-copy name of the test's own, so it starts beside a
    // copy that a person runs on the same machine instead of stopping at its warning box.
    std::string instance_mutex() const override {
        const std::optional<std::string> chosen = os::get_environment_variable(kInstanceMutexVariable);
        return chosen && !chosen->empty() ? *chosen : PlatformSetup::instance_mutex();
    }

    void show() override {
        if (view_) return;
        keys_.emplace(desktop_);
        view_.emplace(desktop_, *keys_);
        // To the right of where a 460-pixel main window lands on a bare display, so both show.
        view_->move(kViewLeft, 0);
        view_->show();
        relay_.emplace(*keys_, &*view_);
    }

private:
    sim::Desktop desktop_;
    sim::DesktopScope scope_{desktop_};
    std::optional<KeyForwarder> keys_;
    std::optional<DesktopView> view_;
    std::optional<FunctionKeyRelay> relay_;
};

}  // namespace

std::unique_ptr<PlatformSetup> set_up_platform() { return std::make_unique<SimulatedDesktopSetup>(); }

}  // namespace app
