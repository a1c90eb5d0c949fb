// GameWindow geometry and z-order, asked of the system at every call.
#include "foundation/game_window.h"

#include "foundation/config.h"
#include "foundation/window_discovery.h"
#include "os/foreground.h"
#include "os/window.h"

namespace foundation::window {

ordered_json ClientRect::to_json() const {
    return ordered_json{{"left", left},   {"top", top},     {"right", right},
                        {"bottom", bottom}, {"width", width}, {"height", height}};
}

GameWindow::GameWindow(os::Hwnd hwnd_, std::string title_, int index_)
    : hwnd(hwnd_), title(std::move(title_)), index(index_), pid(detail::window_thread_pid(hwnd_).second) {}

bool GameWindow::is_alive() const { return os::is_window(hwnd); }

std::string GameWindow::label() const {
    std::string place = "-";
    try {
        const ClientRect rect = client_rect_on_screen();
        place = std::to_string(rect.left) + "," + std::to_string(rect.top);
    } catch (const WindowGoneError&) {
    }
    return "จอ " + std::to_string(index) + " - " + place + " - hwnd " + std::to_string(hwnd);
}

ClientRect GameWindow::client_rect_on_screen() const {
    const auto client = os::get_client_rect(hwnd);
    if (!client)
        throw WindowGoneError("อ่านพื้นที่หน้าต่างไม่ได้ hwnd " + std::to_string(hwnd) + " (error " +
                              std::to_string(os::get_last_error()) + ")");
    os::Point origin{client->left, client->top};
    os::client_to_screen(hwnd, origin);
    const int width = client->width();
    const int height = client->height();
    return {origin.x, origin.y, origin.x + width, origin.y + height, width, height};
}

std::pair<int, int> GameWindow::client_size() const {
    const ClientRect rect = client_rect_on_screen();
    return {rect.width, rect.height};
}

bool GameWindow::size_ok() const { return client_size() == config::REQUIRED_CLIENT_SIZE.get(); }

std::string GameWindow::size_text() const {
    const auto [width, height] = client_size();
    return std::to_string(width) + "x" + std::to_string(height);
}

bool GameWindow::is_foreground() const { return os::get_foreground_window() == hwnd; }

bool GameWindow::is_above(const GameWindow& other) const {
    for (os::Hwnd current = os::get_top_window(0); current != 0; current = os::get_window(current, os::GW_HWNDNEXT)) {
        if (current == hwnd) return true;
        if (current == other.hwnd) return false;
    }
    return false;
}

bool GameWindow::overlap_rect(const GameWindow& other) const {
    const ClientRect a = client_rect_on_screen();
    const ClientRect b = other.client_rect_on_screen();
    return !(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top);
}

bool GameWindow::is_obscured() const {
    if (is_foreground()) return false;
    for (const GameWindow& other : find_game_windows()) {
        if (other.hwnd == hwnd) continue;
        if (overlap_rect(other) && other.is_above(*this)) return true;
    }
    return false;
}

}  // namespace foundation::window
