// One whole simulated Windows session: windows, processes, the foreground, the cursor, keys and
// buttons, hotkeys and hooks, metrics and the clock. Every os:: function acts on the current one.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "os/clock.h"
#include "os/hotkey.h"
#include "os/input.h"
#include "os/system.h"
#include "os/types.h"
#include "sim/host.h"
#include "sim/process_runner.h"
#include "sim/window_content.h"

namespace sim {

struct ProcessSpec {
    std::string image_path;          // full Win32 path, such as "C:\\Games\\Vosexe.exe"
    bool elevated = false;
    bool deny_limited_query = false; // OpenProcess with PROCESS_QUERY_LIMITED_INFORMATION fails
    bool deny_full_query = false;    // OpenProcess with PROCESS_QUERY_INFORMATION | PROCESS_VM_READ fails
    std::uint32_t parent_pid = 0;
};

struct WindowSpec {
    std::string title;
    std::string class_name = "SimWindow";
    std::uint32_t pid = 0;           // 0: a window whose process cannot be read
    std::uint32_t thread_id = 0;     // 0: a thread of its own
    os::Rect client;                 // client area in screen pixels
    int caption = 31;                // window top to client top
    int border = 8;                  // window edge to client edge, left, right and bottom
    bool visible = true;
    os::Hwnd owner = 0;
    long ex_style = 0;
    std::shared_ptr<WindowContent> content;  // null: a plain grey client area
};

// How the desktop answers programs that ask for the foreground.
struct ForegroundPolicy {
    enum class Kind {
        Always,           // SetForegroundWindow succeeds
        Never,            // nothing a program does brings a window to the front; clicks neither
        AfterTitleClick,  // only a click on a window's title bar activates it
        AfterAttempts,    // the first `attempts` SetForegroundWindow calls fail, later ones succeed
    };
    Kind kind = Kind::Always;
    int attempts = 0;
};

// How PrintWindow answers for one window.
enum class PrintMode { Normal, Fails, FailsFullContent, Black };

enum class InputSource { SendInput, KeybdEvent, MouseEvent, Hardware, Cursor };

// One input event as the desktop received it.
struct InputLogEntry {
    double time = 0;
    std::uint32_t thread = 0;
    InputSource source = InputSource::SendInput;
    bool is_key = true;
    // keys
    unsigned vk = 0;          // the specific key (VK_LMENU rather than VK_MENU); 0 for Unicode
    unsigned scan = 0;
    std::uint32_t flags = 0;  // KEYEVENTF_* or MOUSEEVENTF_* as given
    bool down = false;
    char32_t character = 0;
    // mouse and cursor: where the cursor is after the event
    os::Point cursor;
    MouseButton button = MouseButton::None;
    os::Hwnd target = 0;      // the window that received it, 0 for none
};

// One call of a boundary function that changes or asks for window state.
struct CallLogEntry {
    double time = 0;
    std::uint32_t thread = 0;
    std::string name;         // such as "set_foreground_window"
    os::Hwnd hwnd = 0;
    std::int64_t a = 0;       // first further argument, when it has one
    std::int64_t b = 0;
    std::int64_t result = 0;
};

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // ---- scripting: processes and windows ----
    std::uint32_t add_process(const ProcessSpec& spec);
    void end_process(std::uint32_t pid);
    // The new window lies on top of the z-order; it does not take the foreground.
    os::Hwnd add_window(const WindowSpec& spec);
    void close_window(os::Hwnd hwnd);
    void move_window(os::Hwnd hwnd, const os::Rect& client);
    void set_title(os::Hwnd hwnd, const std::string& title);
    void minimize(os::Hwnd hwnd);
    void set_print_mode(os::Hwnd hwnd, PrintMode mode);
    // Until the clock reaches `monotonic`, PrintWindow fails for the window and its client area
    // shows black on the screen, as while a game loads or its device is lost.
    void fail_captures_until(os::Hwnd hwnd, double monotonic);
    // Makes a window the foreground one as the user would, whatever the policy.
    void activate(os::Hwnd hwnd);
    std::vector<os::Hwnd> z_order() const;  // top first
    std::shared_ptr<WindowContent> content(os::Hwnd hwnd) const;
    std::uint32_t thread_of(os::Hwnd hwnd) const;

    void set_foreground_policy(ForegroundPolicy policy);
    os::Hwnd focus() const;
    // Thread pairs attached now, each with its count; empty when every attach was undone.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> attachments() const;

    // ---- scripting: screen and system ----
    void set_virtual_screen(const os::Rect& screen);
    os::Rect virtual_screen() const;
    void set_system_dpi(unsigned dpi);
    void set_window_dpi(os::Hwnd hwnd, unsigned dpi);
    void set_admin(bool admin);
    void set_dpi_functions(bool context, bool shcore);  // which DPI functions exist
    std::vector<std::string> dpi_calls() const;         // the DPI functions called, in order
    void set_registry_number(os::RegistryRoot root, const std::string& subkey, const std::string& value,
                             std::optional<std::uint64_t> number);
    void set_snapshot_fails(bool fails);
    // The bytes the disk still takes (none: no limit); a write of more fails, as WriteFile does
    // with ERROR_DISK_FULL.
    void set_disk_free(std::optional<std::uint64_t> bytes);
    void set_uptime(double seconds);
    void set_system_directory(const std::string& folder);  // "C:\Windows\system32" by default
    void set_layout_loadable(bool loadable);
    // The thread's active keyboard layout (a layout handle as load_keyboard_layout gives).
    os::Handle keyboard_layout(std::uint32_t thread_id) const;
    void refuse_hooks(bool refuse);
    // Another program holds this hotkey, so registering it fails.
    void reserve_hotkey(unsigned modifiers, unsigned vk);
    ProcessRunner& runner();
    HostServices& host();
    RecordingHost* recording_host();  // null once another host was installed
    void set_host(std::shared_ptr<HostServices> host);

    // ---- the hardware: what the user (or the input driver) does ----
    void hardware_key(unsigned scan, bool extended, bool down);
    // A physical key by virtual key (F9, Shift...): its scan code from the US layout.
    void hardware_vk(unsigned vk, bool down);
    void hardware_mouse_move(int x, int y);
    void hardware_mouse_button(MouseButton button, bool down);
    // The pixel that absolute coordinates 0..65535 stand for, over the virtual desktop or the
    // primary screen, as absolute mouse input lands.
    os::Point absolute_to_screen(std::int32_t ax, std::int32_t ay, bool virtual_desk) const;

    // ---- observation ----
    os::Point cursor() const;
    bool key_down(unsigned vk) const;  // generic keys too: VK_MENU is down while either Alt is
    bool numlock_on() const;
    bool button_down(MouseButton button) const;
    std::vector<InputLogEntry> input_log() const;
    std::vector<CallLogEntry> call_log() const;
    void clear_logs();
    cv::Mat screen() const;  // the whole virtual screen, BGR
    // Grows whenever what the screen shows may have changed (windows, the foreground, what a
    // window's content shows); the same count, the same picture. Lets the clients catch up first.
    std::uint64_t changes() const;
    // The processor time of the desktop's own work so far: its clients' reactions, drawing the
    // windows and the screen, handing out captures. Taken as the whole process's time while that
    // work runs, so that the image library's worker threads count with it: a figure to subtract
    // from the process's time when nothing else works meanwhile, as in a visit on one thread.
    double own_processor_seconds() const;

    // ---- the clock ----
    void use_virtual_time(double start_monotonic = 1000.0);
    bool virtual_time() const;
    double monotonic() const;
    os::WallTime now() const;
    // Waits (in virtual time: moves the clock on), then runs the calls window contents handed over.
    void sleep(double seconds);
    // The calls window contents handed over so far, made outside every lock.
    void run_due_calls();

    // ---- the boundary's view (called by the os:: functions) ----
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The desktop every os:: call acts on: the innermost DesktopScope's, else a process-wide default.
Desktop& current_desktop();

// Makes a desktop the current one for its lifetime.
class DesktopScope {
public:
    explicit DesktopScope(Desktop& desktop);
    ~DesktopScope();
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;

private:
    Desktop* previous_;
};

}  // namespace sim
