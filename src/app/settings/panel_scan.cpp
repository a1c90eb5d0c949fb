// The game-window scan: a 5 s cache of the discovery, the known windows, and the periodic rescan
// that rebuilds the rows only when the handles or their order change.
#include "app/settings/settings_panel.h"
#include "app/palette.h"
#include "foundation/progress.h"
#include "os/clock.h"

namespace app::settings {
namespace {

constexpr double kScanCacheSeconds = 5.0;
constexpr int kRescanMs = 5000;

}  // namespace

WindowScan SettingsPanel::_scan_game_windows(bool fresh) {
    const double now = os::monotonic();
    if (!fresh && _game_scan && now - _game_scan_at < kScanCacheSeconds) return _game_scan;
    WindowScan scan = std::make_shared<const WindowList>(_host.find_game_windows());
    _game_scan = scan;
    _game_scan_at = now;
    return scan;
}

RowMap<Hwnd, GameWindow> SettingsPanel::_known_windows() {
    RowMap<Hwnd, GameWindow> known = _withdraw_windows;
    for (const GameWindow& window : *_scan_game_windows()) known.put(window.hwnd, window);
    return known;
}

void SettingsPanel::_refresh_game() {
    try {
        const WindowScan windows = _scan_game_windows(true);
        std::vector<Hwnd> hwnds;
        std::map<Hwnd, std::pair<int, int>> sizes;
        for (const GameWindow& window : *windows) {
            hwnds.push_back(window.hwnd);
            try {
                sizes[window.hwnd] = window.client_size();
            } catch (const std::exception&) {
                sizes[window.hwnd] = {0, 0};
            }
        }
        if (hwnds != _hwnds) {
            _rebuild_window_list(*windows);
        } else if (sizes != _window_sizes) {
            _update_window_size_labels(*windows);
        }
        _window_sizes = sizes;
        _update_size_status(*windows);
        if (game_label) {
            if (windows->empty()) {
                game_label->configure({.text = "ยังไม่เจอเกม", .text_color = palette::red});
            } else {
                game_label->configure(
                    {.text = "เจอ " + QString::number(windows->size()) + " จอ", .text_color = palette::teal});
            }
        }
    } catch (const std::exception& error) {
        try {
            foundation::progress::line("หาจอไม่สำเร็จ — " + std::string(error.what()));
        } catch (...) {  // a failed report must not end the chain
        }
    }
    try {
        _later(kRescanMs, [this] { _refresh_game(); });
    } catch (...) {  // ignored, as the rescan has nowhere to report it
    }
}

}  // namespace app::settings
