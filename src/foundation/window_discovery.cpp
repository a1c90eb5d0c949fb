// Game window discovery: the game window test, one window per process by rank, left-to-right order.
#include "foundation/window_discovery.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "foundation/config.h"
#include "foundation/owned_handle.h"
#include "foundation/text.h"
#include "os/process.h"
#include "os/window.h"

namespace foundation::window {

namespace {

constexpr int kMinPlayableWidth = 800;
constexpr int kMinPlayableHeight = 600;
constexpr std::uint32_t kImagePathChars = 520;

std::pair<int, int> client_wh(os::Hwnd hwnd) {
    const auto rect = os::get_client_rect(hwnd);
    if (!rect) return {0, 0};
    return {std::max(0, rect->width()), std::max(0, rect->height())};
}

bool is_tool_or_owned(os::Hwnd hwnd) {
    if (os::get_window(hwnd, os::GW_OWNER) != 0) return true;
    return (os::get_window_long(hwnd, os::GWL_EXSTYLE) & os::WS_EX_TOOLWINDOW) != 0;
}

// The last component of a Win32 or POSIX path, lower-cased.
std::string lower_file_name(const std::string& path) {
    const auto slash = path.find_last_of("\\/");
    return text::lower(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string process_image_name(std::uint32_t pid) {
    if (pid == 0) return {};
    const OwnedHandle process(os::open_process(os::PROCESS_QUERY_LIMITED_INFORMATION, false, pid));
    if (!process.valid()) return {};
    const auto path = os::query_full_process_image_name(process.get(), 0, kImagePathChars);
    return path ? lower_file_name(*path) : std::string();
}

std::string process_name(std::uint32_t pid) {
    std::string name = process_image_name(pid);
    if (!name.empty() || pid == 0) return name;
    const OwnedHandle process(os::open_process(os::PROCESS_QUERY_INFORMATION | os::PROCESS_VM_READ, false, pid));
    if (!process.valid()) return {};
    const auto path = os::get_module_file_name_ex(process.get(), 0);
    return path ? lower_file_name(*path) : std::string();
}

bool is_game_process(std::uint32_t pid) {
    const std::string name = process_name(pid);
    if (name.empty()) return false;
    const auto dot = name.rfind('.');
    const std::string stem = (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);
    const std::string want = text::lower(config::PROCESS_NAME.get());
    return stem == want || name == want || name == want + ".exe";
}

bool is_game_hwnd(os::Hwnd hwnd) {
    if (!os::is_window(hwnd) || !os::is_window_visible(hwnd)) return false;
    const std::string window_text = os::get_window_text(hwnd);
    const std::string class_name = os::get_class_name(hwnd);
    const std::string want = text::lower(config::WINDOW_TITLE.get());
    const bool title_match = !window_text.empty() && text::lower(window_text).find(want) != std::string::npos;
    const bool class_match = text::lower(class_name) == want;
    const auto [width, height] = client_wh(hwnd);
    if (width < kMinPlayableWidth || height < kMinPlayableHeight) return false;
    if (title_match || class_match) return true;
    if (is_tool_or_owned(hwnd)) return false;
    return is_game_process(detail::window_thread_pid(hwnd).second);
}

// An enumerated window whose test fails in any way is simply left out.
bool passes_game_test(os::Hwnd hwnd) {
    try {
        return is_game_hwnd(hwnd);
    } catch (const std::exception&) {
        return false;
    }
}

using Rank = std::tuple<int, int, std::int64_t>;

Rank window_rank(const GameWindow& window) {
    const std::string want = text::lower(config::WINDOW_TITLE.get());
    const int title_match = text::lower(window.title).find(want) != std::string::npos ? 1 : 0;
    std::pair<int, int> size{0, 0};
    try {
        size = window.client_size();
    } catch (const WindowGoneError&) {
    }
    const int exact = size == config::REQUIRED_CLIENT_SIZE.get() ? 1 : 0;
    return {title_match, exact, static_cast<std::int64_t>(size.first) * size.second};
}

// Windows without a process id keep a key of their own: the negated handle.
std::int64_t process_key(const GameWindow& window) {
    return window.pid != 0 ? static_cast<std::int64_t>(window.pid) : -static_cast<std::int64_t>(window.hwnd);
}

std::pair<int, int> sort_key(const GameWindow& window) {
    try {
        const ClientRect rect = window.client_rect_on_screen();
        return {rect.left, rect.top};
    } catch (const WindowGoneError&) {
        return {0, 0};
    }
}

std::vector<GameWindow> one_per_process(const std::vector<GameWindow>& windows) {
    std::vector<GameWindow> kept;
    std::map<std::int64_t, std::size_t> slot_of_key;
    for (const GameWindow& window : windows) {
        const auto [it, first] = slot_of_key.emplace(process_key(window), kept.size());
        if (first)
            kept.push_back(window);
        else if (window_rank(window) > window_rank(kept[it->second]))
            kept[it->second] = window;
    }
    return kept;
}

std::string window_text_or_title(os::Hwnd hwnd) {
    std::string title = os::get_window_text(hwnd);
    return title.empty() ? config::WINDOW_TITLE.get() : title;
}

}  // namespace

namespace detail {

std::pair<std::uint32_t, std::uint32_t> window_thread_pid(os::Hwnd hwnd) {
    if (hwnd == 0) return {0, 0};
    std::uint32_t pid = 0;
    const std::uint32_t thread = os::get_window_thread_process_id(hwnd, &pid);
    return {thread, pid};
}

}  // namespace detail

std::vector<GameWindow> find_game_windows() {
    std::vector<os::Hwnd> candidates;
    const auto listed = [&](os::Hwnd hwnd) {
        return std::find(candidates.begin(), candidates.end(), hwnd) != candidates.end();
    };
    os::enum_windows([&](os::Hwnd hwnd) {
        if (!listed(hwnd) && passes_game_test(hwnd)) candidates.push_back(hwnd);
        return true;
    });
    const os::Hwnd by_title = os::find_window(std::nullopt, config::WINDOW_TITLE.get());
    if (by_title != 0 && !listed(by_title) && is_game_hwnd(by_title)) candidates.push_back(by_title);

    std::vector<GameWindow> found;
    for (os::Hwnd hwnd : candidates)
        if (is_game_hwnd(hwnd)) found.emplace_back(hwnd, window_text_or_title(hwnd));

    std::vector<GameWindow> windows = one_per_process(found);
    std::stable_sort(windows.begin(), windows.end(),
                     [](const GameWindow& a, const GameWindow& b) { return sort_key(a) < sort_key(b); });
    for (std::size_t i = 0; i < windows.size(); ++i) windows[i].index = static_cast<int>(i) + 1;
    return windows;
}

std::vector<std::string> size_errors(const std::vector<GameWindow>& windows) {
    std::vector<std::string> lines;
    for (const GameWindow& window : windows) {
        if (window.size_ok()) continue;
        const auto [width, height] = window.client_size();
        const auto [need_w, need_h] = config::REQUIRED_CLIENT_SIZE.get();
        lines.push_back("จอ " + std::to_string(window.index) + " เป็น " + std::to_string(width) + "x" +
                        std::to_string(height) + " ตั้งในเกมเป็น " + std::to_string(need_w) + "x" +
                        std::to_string(need_h) + " แล้วทำสเกล Windows เป็น 100%");
    }
    return lines;
}

GameWindow find_game_window() {
    std::vector<GameWindow> windows = find_game_windows();
    if (windows.empty())
        throw BotError("ไม่เจอจอเกม \"" + config::WINDOW_TITLE.get() + "\" เปิดเกมให้เห็นบนจอแล้วลองใหม่");
    return windows.front();
}

}  // namespace foundation::window
