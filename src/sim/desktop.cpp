// The simulated desktop: windows, processes, foreground rules, scripting and the clock.
#include "sim/desktop.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "sim/desktop_impl.h"

namespace sim {

namespace {

std::atomic<Desktop*> g_current{nullptr};

// Long-running programs must not grow the logs without end.
constexpr std::size_t kLogLimit = 200000;

template <class T>
void append_capped(std::vector<T>& log, T entry) {
    if (log.size() >= kLogLimit) log.erase(log.begin(), log.begin() + kLogLimit / 2);
    log.push_back(std::move(entry));
}

}  // namespace

std::uint32_t current_thread_id() {
    static std::atomic<std::uint32_t> next{1000};
    thread_local std::uint32_t id = next.fetch_add(4);
    return id;
}

// ---- SimWindow ----

os::Rect SimWindow::client_on_screen() const {
    if (minimized) return {-32000, -32000, -32000, -32000};
    return spec.client;
}

os::Rect SimWindow::window_rect() const {
    if (minimized) return {-32000, -32000, -32000 + 160, -32000 + 28};
    const os::Rect& c = spec.client;
    return {c.left - spec.border, c.top - spec.caption, c.right + spec.border, c.bottom + spec.border};
}

bool SimWindow::in_caption(os::Point p) const {
    os::Rect w = window_rect();
    return p.x >= w.left && p.x < w.right && p.y >= w.top && p.y < spec.client.top;
}

// ---- Impl ----

SimWindow* Desktop::Impl::window(os::Hwnd hwnd) {
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : &it->second;
}

double Desktop::Impl::now_monotonic() const {
    if (virtual_mode) return virtual_now;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - real_start).count() + 1000.0;
}

void Desktop::Impl::log_call(const char* name, os::Hwnd hwnd, std::int64_t a, std::int64_t b, std::int64_t result) {
    append_capped(call_log, CallLogEntry{now_monotonic(), current_thread_id(), name, hwnd, a, b, result});
}

void Desktop::Impl::log_input(InputLogEntry entry) {
    entry.time = now_monotonic();
    entry.thread = current_thread_id();
    append_capped(input_log, std::move(entry));
}

void Desktop::Impl::pump() {
    const OwnWork own(*this);
    double t = now_monotonic();
    for (auto& [hwnd, w] : windows) {
        if (!w.spec.content) continue;
        w.spec.content->advance(t);
        for (auto& call : w.spec.content->take_due_calls()) due_calls.push_back(std::move(call));
    }
}

void Desktop::Impl::raise(os::Hwnd hwnd) {
    auto it = std::find(z.begin(), z.end(), hwnd);
    if (it == z.end()) return;
    z.erase(it);
    z.insert(z.begin(), hwnd);
}

void Desktop::Impl::make_foreground(os::Hwnd hwnd) {
    SimWindow* w = window(hwnd);
    if (!w) return;
    if (w->minimized) w->minimized = false;
    foreground = hwnd;
    focus = hwnd;
    raise(hwnd);
}

bool Desktop::Impl::foreground_allowed(os::Hwnd hwnd, bool counts_as_attempt) {
    if (!window(hwnd)) return false;
    switch (policy.kind) {
        case ForegroundPolicy::Kind::Always: return true;
        case ForegroundPolicy::Kind::Never: return false;
        case ForegroundPolicy::Kind::AfterTitleClick: return false;
        case ForegroundPolicy::Kind::AfterAttempts:
            if (!counts_as_attempt) return foreground_attempts > policy.attempts;
            return ++foreground_attempts > policy.attempts;
    }
    return false;
}

os::Hwnd Desktop::Impl::window_at(os::Point p) const {
    for (os::Hwnd h : z) {
        const SimWindow& w = windows.at(h);
        if (w.shown() && w.window_rect().contains(p)) return h;
    }
    return 0;
}

void Desktop::Impl::remove_window(os::Hwnd hwnd) {
    windows.erase(hwnd);
    z.erase(std::remove(z.begin(), z.end(), hwnd), z.end());
    if (foreground == hwnd) foreground = 0;
    if (focus == hwnd) focus = 0;
    if (mouse_capture == hwnd) mouse_capture = 0;
}

// ---- Desktop: scripting ----

Desktop::Desktop() : impl_(std::make_unique<Impl>()) {
    auto host = std::make_shared<RecordingHost>();
    impl_->recording = host.get();
    impl_->host = std::move(host);
    impl_->processes[4] = SimProcess{{"System", false, true, true, 0}};
    impl_->own_pid = add_process({"C:\\VostraniBot\\vostrani-bot.exe"});
}

Desktop::~Desktop() = default;

std::uint32_t Desktop::add_process(const ProcessSpec& spec) {
    std::lock_guard g(impl_->m);
    std::uint32_t pid = impl_->next_pid;
    impl_->next_pid += 4;
    impl_->processes[pid] = SimProcess{spec};
    return pid;
}

void Desktop::end_process(std::uint32_t pid) {
    std::lock_guard g(impl_->m);
    impl_->processes.erase(pid);
    std::vector<os::Hwnd> doomed;
    for (auto& [h, w] : impl_->windows)
        if (w.spec.pid == pid) doomed.push_back(h);
    for (os::Hwnd h : doomed) impl_->remove_window(h);
}

os::Hwnd Desktop::add_window(const WindowSpec& spec) {
    std::lock_guard g(impl_->m);
    os::Hwnd hwnd = impl_->next_hwnd;
    impl_->next_hwnd += 0x10;
    SimWindow w;
    w.hwnd = hwnd;
    w.spec = spec;
    if (w.spec.thread_id == 0) {
        w.spec.thread_id = impl_->next_window_thread;
        impl_->next_window_thread += 4;
    }
    impl_->windows[hwnd] = std::move(w);
    impl_->z.insert(impl_->z.begin(), hwnd);
    return hwnd;
}

void Desktop::close_window(os::Hwnd hwnd) {
    std::lock_guard g(impl_->m);
    impl_->remove_window(hwnd);
}

void Desktop::move_window(os::Hwnd hwnd, const os::Rect& client) {
    std::lock_guard g(impl_->m);
    if (SimWindow* w = impl_->window(hwnd)) w->spec.client = client;
}

void Desktop::set_title(os::Hwnd hwnd, const std::string& title) {
    std::lock_guard g(impl_->m);
    if (SimWindow* w = impl_->window(hwnd)) w->spec.title = title;
}

void Desktop::minimize(os::Hwnd hwnd) {
    std::lock_guard g(impl_->m);
    SimWindow* w = impl_->window(hwnd);
    if (!w) return;
    w->minimized = true;
    if (impl_->foreground == hwnd) impl_->foreground = 0;
    if (impl_->focus == hwnd) impl_->focus = 0;
}

void Desktop::set_print_mode(os::Hwnd hwnd, PrintMode mode) {
    std::lock_guard g(impl_->m);
    if (SimWindow* w = impl_->window(hwnd)) w->print = mode;
}

void Desktop::fail_captures_until(os::Hwnd hwnd, double monotonic) {
    std::lock_guard g(impl_->m);
    if (SimWindow* w = impl_->window(hwnd)) w->captures_fail_until = monotonic;
}

void Desktop::activate(os::Hwnd hwnd) {
    std::lock_guard g(impl_->m);
    impl_->make_foreground(hwnd);
}

std::vector<os::Hwnd> Desktop::z_order() const {
    std::lock_guard g(impl_->m);
    return impl_->z;
}

std::shared_ptr<WindowContent> Desktop::content(os::Hwnd hwnd) const {
    std::lock_guard g(impl_->m);
    auto it = impl_->windows.find(hwnd);
    return it == impl_->windows.end() ? nullptr : it->second.spec.content;
}

std::uint32_t Desktop::thread_of(os::Hwnd hwnd) const {
    std::lock_guard g(impl_->m);
    auto it = impl_->windows.find(hwnd);
    return it == impl_->windows.end() ? 0 : it->second.spec.thread_id;
}

void Desktop::set_foreground_policy(ForegroundPolicy policy) {
    std::lock_guard g(impl_->m);
    impl_->policy = policy;
    impl_->foreground_attempts = 0;
}

os::Hwnd Desktop::focus() const {
    std::lock_guard g(impl_->m);
    return impl_->focus;
}

std::map<std::pair<std::uint32_t, std::uint32_t>, int> Desktop::attachments() const {
    std::lock_guard g(impl_->m);
    return impl_->attached;
}

void Desktop::set_virtual_screen(const os::Rect& screen) {
    std::lock_guard g(impl_->m);
    impl_->vscreen = screen;
}

os::Rect Desktop::virtual_screen() const {
    std::lock_guard g(impl_->m);
    return impl_->vscreen;
}

void Desktop::set_system_dpi(unsigned dpi) {
    std::lock_guard g(impl_->m);
    impl_->system_dpi = dpi;
}

void Desktop::set_window_dpi(os::Hwnd hwnd, unsigned dpi) {
    std::lock_guard g(impl_->m);
    if (SimWindow* w = impl_->window(hwnd)) w->dpi = dpi;
}

void Desktop::set_admin(bool admin) {
    std::lock_guard g(impl_->m);
    impl_->admin = admin;
}

void Desktop::set_dpi_functions(bool context, bool shcore) {
    std::lock_guard g(impl_->m);
    impl_->dpi_context_function = context;
    impl_->dpi_shcore_function = shcore;
}

std::vector<std::string> Desktop::dpi_calls() const {
    std::lock_guard g(impl_->m);
    return impl_->dpi_calls;
}

void Desktop::set_registry_number(os::RegistryRoot root, const std::string& subkey, const std::string& value,
                                  std::optional<std::uint64_t> number) {
    std::lock_guard g(impl_->m);
    impl_->registry[{root, subkey, value}] = number;
}

void Desktop::set_snapshot_fails(bool fails) {
    std::lock_guard g(impl_->m);
    impl_->snapshot_fails = fails;
}

void Desktop::set_disk_free(std::optional<std::uint64_t> bytes) {
    std::lock_guard g(impl_->m);
    impl_->disk_free = bytes;
}

void Desktop::set_uptime(double seconds) {
    std::lock_guard g(impl_->m);
    impl_->uptime_at_start = seconds - (impl_->now_monotonic() - 1000.0);
}

void Desktop::set_system_directory(const std::string& folder) {
    std::lock_guard g(impl_->m);
    impl_->system_directory = folder;
}

void Desktop::set_layout_loadable(bool loadable) {
    std::lock_guard g(impl_->m);
    impl_->layout_loadable = loadable;
}

os::Handle Desktop::keyboard_layout(std::uint32_t thread_id) const {
    std::lock_guard g(impl_->m);
    auto it = impl_->threads.find(thread_id);
    return it == impl_->threads.end() ? ThreadState{}.layout : it->second.layout;
}

void Desktop::refuse_hooks(bool refuse) {
    std::lock_guard g(impl_->m);
    impl_->hooks_refused = refuse;
}

void Desktop::reserve_hotkey(unsigned modifiers, unsigned vk) {
    std::lock_guard g(impl_->m);
    impl_->reserved_hotkeys.insert({modifiers & ~os::MOD_NOREPEAT, vk});
}

ProcessRunner& Desktop::runner() { return impl_->runner; }

HostServices& Desktop::host() {
    std::lock_guard g(impl_->m);
    return *impl_->host;
}

RecordingHost* Desktop::recording_host() {
    std::lock_guard g(impl_->m);
    return impl_->recording;
}

void Desktop::set_host(std::shared_ptr<HostServices> host) {
    std::lock_guard g(impl_->m);
    impl_->recording = dynamic_cast<RecordingHost*>(host.get());
    impl_->host = std::move(host);
}

// ---- observation ----

os::Point Desktop::cursor() const {
    std::lock_guard g(impl_->m);
    return impl_->cursor;
}

bool Desktop::key_down(unsigned vk) const {
    std::lock_guard g(impl_->m);
    if (vk == static_cast<unsigned>(os::VK_LBUTTON)) return impl_->left_down;
    if (vk == static_cast<unsigned>(os::VK_RBUTTON)) return impl_->right_down;
    return impl_->keys_down.count(vk) > 0 || impl_->modifier_down(vk);
}

bool Desktop::numlock_on() const {
    std::lock_guard g(impl_->m);
    return impl_->numlock;
}

bool Desktop::button_down(MouseButton button) const {
    std::lock_guard g(impl_->m);
    return button == MouseButton::Left ? impl_->left_down : button == MouseButton::Right && impl_->right_down;
}

std::vector<InputLogEntry> Desktop::input_log() const {
    std::lock_guard g(impl_->m);
    return impl_->input_log;
}

std::vector<CallLogEntry> Desktop::call_log() const {
    std::lock_guard g(impl_->m);
    return impl_->call_log;
}

void Desktop::clear_logs() {
    std::lock_guard g(impl_->m);
    impl_->input_log.clear();
    impl_->call_log.clear();
}

cv::Mat Desktop::screen() const {
    std::lock_guard g(impl_->m);
    const OwnWork own(*impl_);
    impl_->pump();
    return impl_->compose(impl_->vscreen);
}

// ---- the clock ----

void Desktop::use_virtual_time(double start_monotonic) {
    std::lock_guard g(impl_->m);
    double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    impl_->virtual_mode = true;
    impl_->virtual_now = start_monotonic;
    impl_->virtual_epoch_offset = wall - start_monotonic;
}

bool Desktop::virtual_time() const {
    std::lock_guard g(impl_->m);
    return impl_->virtual_mode;
}

double Desktop::monotonic() const {
    std::lock_guard g(impl_->m);
    return impl_->now_monotonic();
}

os::WallTime Desktop::now() const {
    double epoch;
    {
        std::lock_guard g(impl_->m);
        epoch = impl_->virtual_mode
                    ? impl_->virtual_now + impl_->virtual_epoch_offset
                    : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    os::WallTime t;
    t.epoch_seconds = epoch;
    std::time_t whole = static_cast<std::time_t>(epoch);
    localtime_r(&whole, &t.local);
    return t;
}

void Desktop::sleep(double seconds) {
    if (!(seconds > 0)) return run_due_calls();
    bool slept = false;
    {
        std::lock_guard g(impl_->m);
        if (impl_->virtual_mode) {
            impl_->virtual_now += seconds;
            impl_->pump();
            slept = true;
        }
    }
    if (!slept) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    run_due_calls();
}

void Desktop::run_due_calls() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard g(impl_->m);
        calls.swap(impl_->due_calls);
    }
    for (auto& call : calls) call();
}

// ---- the current desktop ----

Desktop& current_desktop() {
    if (Desktop* d = g_current.load()) return *d;
    // Never destroyed: exit hooks registered before its first use may still reach it.
    static Desktop* fallback = new Desktop;
    return *fallback;
}

DesktopScope::DesktopScope(Desktop& desktop) : previous_(g_current.exchange(&desktop)) {}

DesktopScope::~DesktopScope() { g_current.store(previous_); }

}  // namespace sim
