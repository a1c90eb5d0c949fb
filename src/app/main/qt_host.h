// Hands the simulated desktop's clipboard, message boxes and open action to the real desktop
// through Qt, on the user-interface thread whatever thread asks.
#pragma once

#include "sim/host.h"

namespace app {

class QtHost : public sim::HostServices {
public:
    bool set_clipboard_text(const std::string& text) override;
    std::optional<std::string> get_clipboard_text() override;
    int message_box(os::Hwnd owner, const std::string& text, const std::string& caption, unsigned type) override;
    bool open_path(const std::string& path) override;
};

}  // namespace app
