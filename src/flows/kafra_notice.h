// The Kafra notice closed by its close button, raised first by a click on its body when the
// storage window covers the button, and confirmed by images. Never Enter: it opens the chat.
#pragma once

#include <optional>
#include <string>

#include "flows/focus.h"

namespace flows::actions {

// Three forms: A (no notice, the storage shows), B (neither shows), C (the notice was clicked).
struct NoticeDismissal {
    bool found = false;
    bool storage_open = false;
    bool success = false;
    std::string message;
    // A and B: the first wait's hits (none: missing from the wait, written as not found)
    std::optional<vision::Hit> notice;
    std::optional<vision::Hit> storage;
    // C
    std::optional<ScreenPoint> click;
    std::optional<std::string> annotated;
    std::optional<vision::Hit> before_notice;
    std::optional<vision::Hit> after_notice;   // none when the second wait gave no hits
    std::optional<vision::Hit> after_storage;  // none: written as an empty record
    bool image_confirmed = false;              // the close as the images showed it, kept when
                                               // a visit later counts the notice as done

    ordered_json to_json() const;
};

inline constexpr const char* kNoticeClosed = "ยืนยันภาพแล้ว กล่องข้อความปิด หน้าต่างคลังยังอยู่";

// `timeout_seconds` caps only the first wait.
NoticeDismissal dismiss_kafra_notice(const GameWindow& window, double timeout_seconds = 15.0);

}  // namespace flows::actions
