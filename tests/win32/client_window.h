// A top-level test window shaped like a game client's: the game's title, a 1024 by 768 client
// area that paints a known picture, and a record of the messages it receives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures.h"
#include "os/types.h"

namespace win32_test {

inline constexpr const char* kGameTitle = "Vostrani : Zero Global";
inline constexpr const char* kClientClass = "VostraniTestClient";
inline constexpr int kClientWidth = 1024;
inline constexpr int kClientHeight = 768;

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The colour at a pixel of an os::Bgra image.
Colour pixel(const os::Bgra& image, int x, int y);
std::string describe_colour(const Colour& colour);

struct WindowOptions {
    Colour background;
    int x = 20;
    int y = 20;
    std::string title = kGameTitle;
    bool handles_print_client = true;  // paints for WM_PRINTCLIENT as for WM_PAINT
    bool tool_window = false;
    os::Hwnd owner = 0;
};

struct Received {
    unsigned message = 0;
    std::uintptr_t wparam = 0;
    std::intptr_t lparam = 0;
};

// The picture: the background, a marker square near the top left and another colour over the
// bottom right quarter, so a copy that is shifted, flipped or cut shows.
inline constexpr Colour kMarkerColour{20, 200, 90};
inline constexpr Colour kQuarterColour{30, 60, 230};
inline constexpr int kMarkerLeft = 100;
inline constexpr int kMarkerTop = 50;
inline constexpr int kMarkerSize = 64;

class ClientWindow : Scoped {
public:
    explicit ClientWindow(WindowOptions options);
    ~ClientWindow();

    os::Hwnd hwnd() const { return hwnd_; }
    // The colour the window paints at a client point.
    Colour expected(int x, int y) const;
    // Client points that tell the picture apart: corners, the marker and the quarter's edges.
    static std::vector<os::Point> probe_points();

    const std::vector<Received>& received() const { return received_; }
    bool has_received(unsigned message) const;
    void clear_received() { received_.clear(); }

private:
    friend struct ClientWindowAccess;
    WindowOptions options_;
    os::Hwnd hwnd_ = 0;
    std::vector<Received> received_;
};

}  // namespace win32_test
