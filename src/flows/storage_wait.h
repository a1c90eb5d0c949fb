// Opening the storage by its hotkey: presses with growing gaps until the storage-selection dialog,
// the Kafra notice or the real storage window shows, and the record of what was seen.
#pragma once

#include <optional>
#include <string>

#include "flows/image_waits.h"

namespace flows::actions {

// The last look at the screen, with what the wait adds.
struct StorageWait {
    StorageInspection inspection;
    double waited_seconds = 0;                 // from the start mark, 2 decimals
    std::optional<std::string> pressed_key;    // the hotkey when pressing was on
    // The input path of the last press (none without a press); absent when the storage already
    // showed at the call, before any wait.
    std::optional<std::optional<input::BackendName>> key_mode;
    std::optional<std::string> storage_signal;
    std::string message;

    ordered_json to_json() const;  // the inspection's keys, then the wait's own
};

inline constexpr const char* kStorageNotConfirmed = "ยังยืนยันภาพกล่องเลือกคลังหรือหน้าต่างคลังไม่ได้";

// `timeout_seconds` is stretched once by the lag factor. Never fails on a time-out.
StorageWait wait_for_storage(const GameWindow& window, double timeout_seconds = 20.0, bool press_hotkey = true);

}  // namespace flows::actions
