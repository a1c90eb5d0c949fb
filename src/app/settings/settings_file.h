// The settings file "ui_settings.json": read once at start, written whole by every save, with the
// webhook address protected for the current user inside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/errors.h"
#include "foundation/json.h"

namespace app::settings {

// A save could not protect the address or replace the file; its text never holds the address.
class SettingsWriteError : public foundation::BotError {
public:
    using foundation::BotError::BotError;
};

// A file that was there but unusable: moved aside as damaged_settings_path(), or left where it
// is when it could not be moved, so the next save replaces it.
enum class SettingsDamage { none, kept_aside, not_kept };

struct LoadedSettings {
    foundation::ordered_json data = foundation::ordered_json::object();
    SettingsDamage damage = SettingsDamage::none;
};

// The file's size beyond which it is damaged: the program writes a few kB, about one per window.
inline constexpr std::uintmax_t kLargestSettingsFile = 4 * 1024 * 1024;

// The settings object, its webhook address in the clear. A missing file gives empty settings;
// a file that cannot be read, is larger than kLargestSettingsFile, is not UTF-8 JSON or holds no
// object is moved aside first, so no save overwrites it. A byte-order mark at the start is skipped.
LoadedSettings read_settings_file(const std::filesystem::path& path);

// Replaces the file whole with `data`'s members in their order, the address protected.
// Throws SettingsWriteError.
void write_settings_file(const std::filesystem::path& path, const foundation::ordered_json& data);

std::filesystem::path damaged_settings_path(const std::filesystem::path& path);

// The address as the file holds it, and back; text that is not a protected address, or that does
// not open for this user, is a plain address and comes back unchanged.
std::string protect_webhook(const std::string& address);
std::string open_webhook(const std::string& stored);

}  // namespace app::settings
