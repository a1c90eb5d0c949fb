// The desktop's state and the internal operations the os:: functions share; sim-internal.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "os/hotkey.h"
#include "os/system.h"
#include "sim/desktop.h"

namespace sim {

struct SimWindow {
    os::Hwnd hwnd = 0;
    WindowSpec spec;
    bool minimized = false;
    PrintMode print = PrintMode::Normal;
    double captures_fail_until = -1;  // on the monotonic clock
    std::optional<unsigned> dpi;

    bool shown() const { return spec.visible && !minimized; }
    os::Rect window_rect() const;
    os::Rect client_on_screen() const;
    bool in_caption(os::Point p) const;
};

struct SimProcess {
    ProcessSpec spec;
};

struct HookEntry {
    os::Handle handle = 0;
    std::uint32_t thread = 0;
    os::HookProc proc;
};

struct HotkeyEntry {
    os::Hwnd hwnd = 0;
    int id = 0;
    unsigned modifiers = 0;  // without MOD_NOREPEAT
    bool no_repeat = false;
    unsigned vk = 0;
    std::uint32_t thread = 0;
};

// A hardware key event on its way through the low-level hooks.
struct PendingKey {
    unsigned vk = 0;  // the specific key
    unsigned scan = 0;
    bool extended = false;
    bool down = false;
    std::size_t hooks_done = 0;  // how many hooks (newest first) have passed it on
};

struct ThreadState {
    std::deque<os::Msg> messages;
    std::deque<PendingKey> hook_events;
    os::Handle layout = 0x04090409;
};

// What a shown window puts on the screen, its content's pixels aside (desktop_changes.cpp).
struct WindowLook {
    os::Hwnd hwnd = 0;
    os::Rect rect;
    os::Rect client;
    std::string title;
    bool active = false;
    bool blacked = false;  // its captures fail: the client area shows black
    const WindowContent* content = nullptr;
    std::uint64_t content_changes = 0;
    friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

struct Desktop::Impl {
    mutable std::recursive_mutex m;

    // windows, z-order top first
    std::map<os::Hwnd, SimWindow> windows;
    std::vector<os::Hwnd> z;
    os::Hwnd next_hwnd = 0x10010;
    os::Hwnd foreground = 0;
    os::Hwnd focus = 0;
    ForegroundPolicy policy;
    int foreground_attempts = 0;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> attached;

    // processes and threads
    std::map<std::uint32_t, SimProcess> processes;
    std::uint32_t next_pid = 4100;
    std::uint32_t own_pid = 0;
    std::uint32_t next_window_thread = 30000;
    std::map<std::uint32_t, ThreadState> threads;

    // system facts
    os::Rect vscreen{0, 0, 1920, 1080};
    unsigned system_dpi = 96;
    bool admin = false;
    bool dpi_context_function = true;
    bool dpi_shcore_function = true;
    bool dpi_aware = false;
    std::vector<std::string> dpi_calls;
    std::map<std::tuple<os::RegistryRoot, std::string, std::string>, std::optional<std::uint64_t>> registry;
    bool snapshot_fails = false;
    std::optional<std::uint64_t> disk_free;
    double uptime_at_start = 3 * 3600.0;
    std::string system_directory = "C:\\Windows\\system32";  // only program paths are built from it
    bool layout_loadable = true;
    bool hooks_refused = false;
    std::set<std::pair<unsigned, unsigned>> reserved_hotkeys;
    std::vector<HotkeyEntry> hotkeys;
    std::vector<HookEntry> hooks;  // in installation order
    os::Handle next_hook = 0x7000;

    // input state
    os::Point cursor{960, 540};
    std::set<unsigned> keys_down;  // specific keys: VK_LMENU, not VK_MENU
    bool numlock = false;
    bool left_down = false;
    bool right_down = false;
    os::Hwnd mouse_capture = 0;

    std::vector<InputLogEntry> input_log;
    std::vector<CallLogEntry> call_log;
    std::vector<std::function<void()>> due_calls;  // handed over by window contents, run unlocked

    ProcessRunner runner;
    std::shared_ptr<HostServices> host;
    RecordingHost* recording = nullptr;

    // clock
    bool virtual_mode = false;
    double virtual_now = 0;
    double virtual_epoch_offset = 0;
    std::chrono::steady_clock::time_point real_start = std::chrono::steady_clock::now();

    // the screen's changes: the windows as last looked at, top first, and the count
    os::Rect looked_screen;
    std::vector<WindowLook> looked;
    std::uint64_t screen_changes = 0;

    // the processor time of the desktop's own work, and how deep such work is nested now
    double own_seconds = 0;
    int own_depth = 0;

    // ---- internal operations; the caller holds `m` ----
    SimWindow* window(os::Hwnd hwnd);
    double now_monotonic() const;
    void log_call(const char* name, os::Hwnd hwnd, std::int64_t a = 0, std::int64_t b = 0, std::int64_t result = 0);
    void log_input(InputLogEntry entry);
    void pump();  // lets every window's content catch up with the clock
    void raise(os::Hwnd hwnd);
    void make_foreground(os::Hwnd hwnd);
    bool foreground_allowed(os::Hwnd hwnd, bool counts_as_attempt);
    os::Hwnd window_at(os::Point p) const;
    ThreadState& thread_state(std::uint32_t thread) { return threads[thread]; }
    void remove_window(os::Hwnd hwnd);

    // input (desktop_input.cpp)
    void key_input(InputSource source, unsigned vk, unsigned scan, std::uint32_t flags, bool injected);
    void deliver_key(InputSource source, unsigned specific_vk, unsigned scan, bool extended, bool down,
                     std::uint32_t flags, bool injected, char32_t character);
    void mouse_input(InputSource source, const os::MouseInput& mi, bool injected);
    os::Point from_absolute(std::int32_t ax, std::int32_t ay, bool virtual_desk) const;
    void move_cursor_to(os::Point p, InputSource source, std::uint32_t flags, bool injected);
    void mouse_button(InputSource source, MouseButton button, bool down, std::uint32_t flags, bool injected);
    void log_mouse_and_deliver(InputSource source, std::uint32_t flags, os::Hwnd target, MouseButton button, bool down,
                               bool injected);
    void hardware_key(unsigned specific_vk, unsigned scan, bool extended, bool down);
    void route_through_hooks(PendingKey key);
    bool modifier_down(unsigned generic_vk) const;
    unsigned current_modifiers() const;

    // pixels (desktop_render.cpp)
    cv::Mat render_window(const SimWindow& w);  // the whole window rectangle, BGR
    bool captures_fail(const SimWindow& w) const { return now_monotonic() < w.captures_fail_until; }
    cv::Mat compose(const os::Rect& area);     // the screen as it shows `area`, BGR
};

// Counts the processor time of the desktop's own work while it lives into `own_seconds`, once
// however deeply such work nests; the caller holds `m` (desktop_own_work.cpp).
class OwnWork {
public:
    explicit OwnWork(Desktop::Impl& desk);
    ~OwnWork();
    OwnWork(const OwnWork&) = delete;
    OwnWork& operator=(const OwnWork&) = delete;

private:
    Desktop::Impl& desk_;
    double start_ = 0;
};

// Key tables of the US layout (desktop_keys.cpp).
unsigned vk_to_scan(unsigned vk);
unsigned scan_to_vk(unsigned scan, bool extended, bool numlock);
unsigned generic_vk(unsigned specific_vk);
bool is_extended_vk(unsigned vk);

// The calling thread's simulated id.
std::uint32_t current_thread_id();

// The current desktop's state, as the boundary's functions reach it.
inline Desktop::Impl& desk() { return current_desktop().impl(); }

// Converts a BGR image into the boundary's 32-bit form.
os::Bgra to_bgra(const cv::Mat& bgr);

}  // namespace sim
