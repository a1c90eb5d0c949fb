// The game's auto battle switched off or on by Alt+K or a click on its button, and confirmed by
// the button's colour within a wait that follows the lag factor. A toggle never seen is a result.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "flows/focus.h"
#include "vision/detectors.h"

namespace flows::actions {

struct AutoAttackResult {
    std::optional<vision::AutoAttackReading> reading;  // none when no attempt ran
    bool success = false;
    int attempts = 0;  // the attempt that saw the wanted state, else the tries

    ordered_json to_json() const;  // the reading's keys, then success and attempts
};

AutoAttackResult set_auto_attack(const GameWindow& window, bool want_on, int tries = 4);
AutoAttackResult disable_auto_attack(const GameWindow& window, int tries = 4);
AutoAttackResult enable_auto_attack(const GameWindow& window, int tries = 4);

// A fresh frame's reading, saved as "auto_attack.png".
vision::AutoAttackReading _auto_attack_status(const GameWindow& window);
// The wanted state ("on" or "off") with at least 40 pixels of its colour.
bool _auto_attack_ready(const vision::AutoAttackReading& status, const std::string& want);
// One click on the button's centre; nothing without a box.
void _click_auto_attack_icon(const GameWindow& window, const vision::AutoAttackReading& status);
// Reads every 0.2 s until the wanted state or the lag-scaled TOGGLE_CONFIRM_WAIT; at least one read.
std::pair<vision::AutoAttackReading, bool> _wait_auto_attack(const GameWindow& window, const std::string& want);

}  // namespace flows::actions
