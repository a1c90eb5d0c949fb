// The machine report: the program, the machine, the input path, the game windows and the saved
// settings in one text for support, and the clipboard pack of that report with the log.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/json.h"
#include "os/types.h"

namespace app::support {

using foundation::ordered_json;

// The report, its entries joined by "\n" with one final "\n". `extra` (an object, in its order)
// adds a section of further facts when it is not empty. The webhook address shows only by its
// length.
std::string collect_info(const ordered_json& settings, const ordered_json& extra = nullptr);

// The report, the snapshot's path when there is one, then the log under a separator line.
std::string clipboard_pack(const std::string& log_text, const ordered_json& settings,
                           const std::optional<std::filesystem::path>& snapshot_path = std::nullopt);

// The window's DPI, the system's without a window; 0 when it cannot be read.
int _dpi_for_hwnd(std::optional<os::Hwnd> hwnd);
// The display scale of a DPI in whole percent, halves to the even neighbour; "-" for none.
std::string _scale_pct(int dpi);
// A copy of the settings whose webhook address is replaced by its length in characters.
ordered_json _redact_settings(const ordered_json& data);

}  // namespace app::support
