// Taking the keyboard from the game's chat before a hotkey: the chat log closed by its four-bar
// button, the typing field left by a click on a window title. Never Enter, never typing.
#pragma once

#include "flows/focus.h"
#include "vision/chat.h"

namespace flows::actions {

// The chat read after it was left, and the mark that the hotkey may follow.
struct PreparedChat {
    vision::ChatReading reading;
    bool safe = true;

    ordered_json to_json() const;  // the reading's keys, then "safe"
};

vision::ChatReading _chat_status(const GameWindow& window);
bool _chat_log_open(const vision::ChatReading& chat);

PreparedChat close_chat_first(const GameWindow& window);
PreparedChat prepare_chat_for_hotkey(const GameWindow& window);

// At most one click that takes the keyboard from the typing field: the storage title, else the
// inventory title, else the chat log's title, else (only when the field is focused) the title bar.
void unfocus_chat(const GameWindow& window);

}  // namespace flows::actions
