// Typing numbers into the game's text fields: the amount of the quantity dialog on the number pad
// under the US layout, and the plainer typing operations beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "os/types.h"

namespace input {

// Modifiers up, US layout, NumLock on, six Backspaces, the amount's digits on the number pad
// (a minus sign is not typed), modifiers up again. Enter is not pressed.
void type_quantity_digits(std::int64_t amount, os::Hwnd hwnd = 0);
// Loads and activates the US layout ("00000409") and asks the window (when given) to switch.
void activate_english_layout(os::Hwnd hwnd = 0);
void clear_typed_field(int times = 8);
// The digits of `text` on the main key row; other characters are skipped.
void type_digits(const std::string& text, std::optional<double> pause = std::nullopt);
// The digits of `text` as Unicode characters, always through the system queue.
void type_unicode_digits(const std::string& text);
// Ctrl+A; Ctrl is released on every way out.
void select_all_field();

}  // namespace input
