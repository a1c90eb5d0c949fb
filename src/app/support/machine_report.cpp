// Building the machine report and the clipboard pack.
#include "app/support/machine_report.h"

#include <QtGlobal>

#include <opencv2/core/version.hpp>

#include <exception>
#include <vector>

#include "app/support/text_files.h"
#include "flows/line_values.h"
#include "foundation/config.h"
#include "foundation/coordinates.h"
#include "foundation/file_io.h"
#include "foundation/numbers.h"
#include "foundation/paths.h"
#include "foundation/window_discovery.h"
#include "input/backend.h"
#include "os/clock.h"
#include "os/system.h"

namespace app::support {

namespace {

using flows::actions::show;
using Entries = std::vector<std::string>;

std::string joined(const Entries& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    return text;
}

ordered_json saved(const ordered_json& settings, const char* key) {
    if (settings.is_object() && settings.contains(key)) return settings.at(key);
    return nullptr;
}

// What reads as nothing: null, false, zero, empty text, an empty list or map.
bool is_empty(const ordered_json& value) {
    if (value.is_null()) return true;
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number()) return value.get<double>() == 0.0;
    return value.empty() || (value.is_string() && value.get<std::string>().empty());
}

std::string or_dash(const ordered_json& value) { return is_empty(value) ? "-" : show(value); }

std::size_t code_points(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string local_time_text() {
    const std::tm local = os::now().local;
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string input_status() {
    try {
        return show(input::backend_status().to_json());
    } catch (const std::exception& error) {
        return std::string("อ่านไม่ได้ ") + error.what();
    }
}

Entries header(const ordered_json& settings) {
    const std::string status = input_status();
    const std::string time = local_time_text();
    const auto screen = foundation::window::virtual_screen();
    const int system_dpi = _dpi_for_hwnd(std::nullopt);
    return {
        "Vostrani Bot v" + foundation::config::APP_VERSION.get(),
        "เวลา " + time,
        "OS " + os::system_description(),
        std::string("Qt ") + qVersion() + " OpenCV " + CV_VERSION +
            " frozen=" + (foundation::paths::is_frozen() ? "True" : "False"),
        "โฟลเดอร์ " + foundation::files::to_utf8(foundation::paths::app_root()),
        "จอเสมือน " + std::to_string(screen.left) + "," + std::to_string(screen.top) + " " +
            std::to_string(screen.width) + "x" + std::to_string(screen.height),
        "DPI ระบบ " + std::to_string(system_dpi) + " สเกล " + _scale_pct(system_dpi),
        "INPUT " + status,
        "ช่องถอน " + show(saved(settings, "withdraw_slots")) + " จำนวน " + show(saved(settings, "withdraw_amounts")),
        "ช่องถอนต่อจอ " + or_dash(saved(settings, "withdraw_slots_by_index")) + " จำนวน " +
            or_dash(saved(settings, "withdraw_amounts_by_index")),
        "Auto Battle " + show(saved(settings, "enable_auto_battle")),
        "ใช้ไอเทมช่อง 7 จอ " + or_dash(saved(settings, "use_item_by_index")) + " จำนวน " +
            or_dash(saved(settings, "use_item_times_by_index")),
        "แท็บเก็บของ " + or_dash(saved(settings, "store_tabs")),
        "",
        "จอเกม",
    };
}

std::string window_entry(const foundation::window::GameWindow& window) {
    const std::string number = std::to_string(window.index);
    try {
        const auto rect = window.client_rect_on_screen();
        const int dpi = _dpi_for_hwnd(window.hwnd);
        const bool size_ok = window.size_ok();
        return "  จอ " + number + " hwnd=" + std::to_string(window.hwnd) + " " + std::to_string(rect.width) + "x" +
               std::to_string(rect.height) + " ที่ " + std::to_string(rect.left) + "," + std::to_string(rect.top) +
               " DPI " + std::to_string(dpi) + " สเกล " + _scale_pct(dpi) + " " + (size_ok ? "พร้อม" : "ขนาดผิด");
    } catch (const std::exception& error) {
        return "  จอ " + number + " อ่านไม่ได้ " + error.what();
    }
}

}  // namespace

int _dpi_for_hwnd(std::optional<os::Hwnd> hwnd) {
    const std::optional<unsigned> dpi =
        hwnd && *hwnd != 0 ? os::get_dpi_for_window(*hwnd) : os::get_dpi_for_system();
    return dpi ? static_cast<int>(*dpi) : 0;
}

std::string _scale_pct(int dpi) {
    if (dpi <= 0) return "-";
    const double percent = foundation::numbers::round_half_even(dpi / 96.0 * 100.0);
    return std::to_string(static_cast<long long>(percent)) + "%";
}

ordered_json _redact_settings(const ordered_json& data) {
    ordered_json copy = data;
    const ordered_json address = saved(data, "discord_webhook");
    const std::string text = address.is_null() ? std::string() : show(address);
    if (!text.empty()) copy["discord_webhook"] = "(ตั้งแล้ว ความยาว " + std::to_string(code_points(text)) + ")";
    return copy;
}

std::string collect_info(const ordered_json& settings, const ordered_json& extra) {
    Entries entries = header(settings);
    const auto windows = foundation::window::find_game_windows();
    if (windows.empty()) entries.push_back("  ไม่เจอจอเกม");
    for (const auto& window : windows) entries.push_back(window_entry(window));
    entries.insert(entries.end(), {"", "ตั้งค่า", _redact_settings(settings).dump(2)});
    if (extra.is_object() && !extra.empty()) {
        entries.insert(entries.end(), {"", "เพิ่มเติม"});
        for (const auto& [key, value] : extra.items()) entries.push_back("  " + key + ": " + show(value));
    }
    return joined(entries);
}

std::string clipboard_pack(const std::string& log_text, const ordered_json& settings,
                           const std::optional<std::filesystem::path>& snapshot_path) {
    Entries entries{strip_trailing_space(collect_info(settings))};
    if (snapshot_path) entries.push_back("ไฟล์ข้อมูลเครื่อง " + foundation::files::to_utf8(*snapshot_path));
    entries.insert(entries.end(), {"", "----- ข้อความทำงาน -----", strip_trailing_space(log_text)});
    return joined(entries);
}

}  // namespace app::support
