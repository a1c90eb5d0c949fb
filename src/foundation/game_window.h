// One running game client window: its geometry, z-order and the operations that bring it to the front.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/coordinates.h"
#include "foundation/errors.h"
#include "foundation/json.h"
#include "os/types.h"

namespace foundation::window {

// The client area of a window in screen pixels; right and bottom lie one past the last pixel.
struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    ordered_json to_json() const;
    friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

// A window's rectangle could not be read: the window no longer exists.
class WindowGoneError : public BotError {
public:
    using BotError::BotError;
};

// Only the window discovery creates these. Nothing but the four fields is kept: every question
// asks the system afresh, so the answers follow the window as it moves, closes or changes z-order.
class GameWindow {
public:
    GameWindow(os::Hwnd hwnd, std::string title, int index = 1);

    os::Hwnd hwnd = 0;
    std::string title;
    int index = 1;          // 1..n from left to right, written by the discovery
    std::uint32_t pid = 0;  // 0 for a dead handle

    // Two objects stand for the same window when their handles are equal.
    friend bool operator==(const GameWindow& a, const GameWindow& b) { return a.hwnd == b.hwnd; }

    bool is_alive() const;
    // "จอ {index} - {left},{top} - hwnd {hwnd}", with "-" for the place when it cannot be read.
    std::string label() const;
    // Throws WindowGoneError when the client rectangle cannot be read; so do the four below.
    ClientRect client_rect_on_screen() const;
    std::pair<int, int> client_size() const;
    bool size_ok() const;
    std::string size_text() const;
    bool overlap_rect(const GameWindow& other) const;
    bool is_obscured() const;

    bool is_foreground() const;
    // Whether this window comes before the other in the z-order (true for itself while it exists).
    bool is_above(const GameWindow& other) const;

    // One forced foreground attempt; true when the window is then the foreground window.
    bool focus(bool use_alt = false) const;
    // On top of the z-order, then focus with the Alt trick.
    bool raise_to_front() const;
    // Raises and clicks the title bar until the window is in front; at least one attempt.
    bool bring_to_front(int tries = 10) const;
    // One left click of the system's own mouse on the title bar; the cursor stays there.
    void click_title_os() const;
    // A point on the title bar, never in the game's map area when the window has a caption.
    ScreenPoint title_bar_point() const;
    // The same point as title_bar_point: a place to click that is never the game's map.
    ScreenPoint uncovered_client_point() const;
};

}  // namespace foundation::window
