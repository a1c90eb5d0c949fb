// Bringing a game window to the front against the system's foreground rules.
#include <algorithm>

#include "foundation/alt_release_hook.h"
#include "foundation/game_window.h"
#include "foundation/numbers.h"
#include "foundation/window_discovery.h"
#include "os/clock.h"
#include "os/foreground.h"
#include "os/input.h"
#include "os/window.h"

namespace foundation::window {

namespace {

constexpr std::uint8_t kAltScan = 0x38;
constexpr std::uint8_t kMaskKey = 0xE8;  // unassigned: keeps the lone Alt from opening the game's menu

// Attaches the calling thread's input to another thread for the length of a scope.
class ThreadAttachment {
public:
    ThreadAttachment(std::uint32_t self, std::uint32_t other)
        : self_(self), other_(other), attached_(other != 0 && other != self && os::attach_thread_input(self, other, true)) {}
    ~ThreadAttachment() {
        if (attached_) os::attach_thread_input(self_, other_, false);
    }
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;

private:
    std::uint32_t self_;
    std::uint32_t other_;
    bool attached_;
};

void release_focus_alt() noexcept {
    os::keybd_event(os::VK_MENU, kAltScan, os::KEYEVENTF_KEYUP | os::KEYEVENTF_SCANCODE, 0);
    os::keybd_event(os::VK_LMENU, kAltScan, os::KEYEVENTF_KEYUP | os::KEYEVENTF_SCANCODE, 0);
    os::keybd_event(os::VK_RMENU, kAltScan, os::KEYEVENTF_KEYUP | os::KEYEVENTF_SCANCODE | os::KEYEVENTF_EXTENDEDKEY, 0);
    detail::call_release_alt_hook();
}

// Releases Alt on the way out of the foreground calls when the Alt trick pressed it.
class AltReleaseOnExit {
public:
    explicit AltReleaseOnExit(bool armed) : armed_(armed) {}
    ~AltReleaseOnExit() {
        if (armed_) release_focus_alt();
    }
    AltReleaseOnExit(const AltReleaseOnExit&) = delete;
    AltReleaseOnExit& operator=(const AltReleaseOnExit&) = delete;

private:
    bool armed_;
};

// The left button of the system's own mouse, let go on every way out.
class SystemLeftButton {
public:
    SystemLeftButton() { os::mouse_event(os::MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0); }
    ~SystemLeftButton() { os::mouse_event(os::MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); }
    SystemLeftButton(const SystemLeftButton&) = delete;
    SystemLeftButton& operator=(const SystemLeftButton&) = delete;
};

}  // namespace

bool GameWindow::focus(bool use_alt) const {
    if (os::is_iconic(hwnd)) {
        os::show_window(hwnd, os::SW_RESTORE);
        os::sleep(0.15);
    }
    os::show_window(hwnd, os::SW_SHOW);
    os::bring_window_to_top(hwnd);

    const std::uint32_t self = os::get_current_thread_id();
    const std::uint32_t foreground_thread = detail::window_thread_pid(os::get_foreground_window()).first;
    const std::uint32_t window_thread = detail::window_thread_pid(hwnd).first;
    {
        // Detached in reverse order when the scope ends, after Alt was released again.
        const ThreadAttachment to_foreground(self, foreground_thread);
        const ThreadAttachment to_window(self, window_thread);
        os::allow_set_foreground_window(os::ASFW_ANY);
        os::lock_set_foreground_window(os::LSFW_UNLOCK);

        if (use_alt) {
            os::keybd_event(os::VK_MENU, kAltScan, os::KEYEVENTF_SCANCODE, 0);
            os::keybd_event(kMaskKey, 0, 0, 0);
            os::keybd_event(kMaskKey, 0, os::KEYEVENTF_KEYUP, 0);
            release_focus_alt();
        }
        const AltReleaseOnExit release_again(use_alt);
        os::set_foreground_window(hwnd);
        os::switch_to_this_window(hwnd, true);
        os::set_focus(hwnd);
    }
    os::sleep(0.05);
    return is_foreground();
}

bool GameWindow::raise_to_front() const {
    os::set_window_pos(hwnd, os::HWND_TOP, 0, 0, 0, 0, os::SWP_NOMOVE | os::SWP_NOSIZE | os::SWP_SHOWWINDOW);
    return focus(true);
}

void GameWindow::click_title_os() const {
    const ScreenPoint point = title_bar_point();
    os::set_cursor_pos(point.x, point.y);
    os::sleep(0.03);
    const SystemLeftButton button;
    os::sleep(0.04);
}

bool GameWindow::bring_to_front(int tries) const {
    if (is_foreground()) return true;
    for (int attempt = 0; attempt < std::max(1, tries); ++attempt) {
        if (!is_alive()) return false;
        raise_to_front();
        if (is_foreground()) {
            os::sleep(0.12);
            return true;
        }
        try {
            click_title_os();
        } catch (const WindowGoneError&) {
            // The window closed or vanished meanwhile; the next attempt finds out.
        }
        os::sleep(0.12);
        if (is_foreground()) {
            os::sleep(0.12);
            return true;
        }
    }
    return is_foreground();
}

ScreenPoint GameWindow::title_bar_point() const {
    const auto frame = os::get_window_rect(hwnd);
    if (!frame) throw WindowGoneError("อ่านกรอบหน้าต่างไม่ได้ hwnd " + std::to_string(hwnd));
    const int client_top = client_rect_on_screen().top;
    const int gap = std::max(8, client_top - frame->top);
    int y = frame->top + std::min(14, gap / 2);
    if (y >= client_top - 2) y = client_top - 8;
    const auto x = numbers::floor_div(static_cast<std::int64_t>(frame->left) + frame->right, 2);
    return {static_cast<int>(x), std::max(frame->top + 4, y)};
}

ScreenPoint GameWindow::uncovered_client_point() const { return title_bar_point(); }

}  // namespace foundation::window
