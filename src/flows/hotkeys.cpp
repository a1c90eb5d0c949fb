// Game hotkeys, with every held key released on every way out.
#include "flows/hotkeys.h"

#include "foundation/errors.h"
#include "foundation/progress.h"
#include "foundation/rng.h"
#include "input/game_keys.h"
#include "input/modifiers.h"
#include "input/primitives.h"
#include "input/recovery.h"
#include "input/scope_exit.h"
#include "os/clock.h"

namespace flows::actions {

namespace progress = foundation::progress;
using foundation::rng::uniform;

namespace {

// Alt down, a pause, the key, a pause, Alt up. On the way out by an error the guard lets Alt go
// and swallows its own failure, so the first error is the one that passes; on the normal way the
// release is explicit and its error passes.
void alt_sequence(const std::string& key) {
    input::hold_key("alt");
    input::ScopeExit release_on_error([] { input::release_key("alt"); });
    os::sleep(uniform(0.035, 0.07));
    input::press_key_into_game(key);
    os::sleep(uniform(0.055, 0.12));
    release_on_error.dismiss();
    input::release_key("alt");
}

// The auto-battle keys: focus when behind, every modifier released before and after.
std::string focused_alt_key(const GameWindow& window, const std::string& key, const std::string& line) {
    if (!window.is_foreground()) activate_window(window);
    input::release_all_modifiers();
    progress::line(line);
    input::ScopeExit release_all([] { input::release_all_modifiers(); });
    alt_sequence(key);
    return "alt+" + key;
}

}  // namespace

std::string press_inventory_key(const GameWindow&, const PreparedChat&) {
    progress::line("กด Alt+E เพื่อเปิดกระเป๋า — ไม่กด I เพราะ I จะขึ้นคลัง");
    alt_sequence("e");
    return "alt+e";
}

std::string press_auto_battle_key(const GameWindow& window, bool prepare_chat) {
    if (prepare_chat) close_chat_first(window);
    return focused_alt_key(window, "k", "กด Alt+K สลับ Auto Battle");
}

std::string press_after_auto_battle_key(const GameWindow& window) {
    return focused_alt_key(window, "p", "กด Alt+P หนึ่งครั้งหลังปิด Auto Battle");
}

input::BackendName focus_and_press_hotkey(const GameWindow& window, const std::string& key) {
    input::SavedCursor saved;
    if (!is_in_front(window)) {
        try {
            window.raise_to_front();
        } catch (const foundation::BotStopped&) {
            throw;
        } catch (const std::exception& error) {
            progress::line(std::string("โฟกัสหน้าต่างไม่สำเร็จ (") + error.what() + ") จะกดปุ่มต่อ");
        }
        click_window_chrome(window);
        os::sleep(0.08);
    }
    const vision::ChatReading chat = _chat_status(window);
    if (chat.focused || !chat.ready_for_hotkey) unfocus_chat(window);
    progress::line("กดปุ่ม " + key + " ผ่าน " + input::active_backend());
    return input::press_hotkey(key);
}

void _dismiss_store_popup() {
    input::release_key("alt");
    os::sleep(0.04);
}

}  // namespace flows::actions
