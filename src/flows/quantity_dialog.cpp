// Filling in and confirming the quantity dialog: fixed waits, and a look for the game's answer
// before the fallback Enter.
#include "flows/quantity_dialog.h"

#include "flows/image_waits.h"
#include "flows/inventory_window.h"
#include "flows/line_values.h"
#include "foundation/capture.h"
#include "foundation/control.h"
#include "foundation/progress.h"
#include "input/game_keys.h"
#include "input/primitives.h"
#include "input/typing.h"
#include "os/clock.h"
#include "vision/quantity_button.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace progress = foundation::progress;

namespace {

vision::Hit look(const GameWindow& window) { return vision::find_quantity_confirm(capture::grab_bgr(window)); }

void save_fresh(const GameWindow& window, const char* name) { capture::save_screenshot(capture::grab_bgr(window), name); }

}  // namespace

std::optional<vision::Hit> _wait_quantity_button(const GameWindow& window, double timeout) {
    const double deadline = os::monotonic() + timeout;
    std::optional<vision::Hit> last;
    while (os::monotonic() < deadline) {
        foundation::control::check_stop();
        last = look(window);
        if (last->found && last->box) return last;
        os::sleep(0.12);
    }
    save_fresh(window, "quantity_dialog.png");
    if (last && last->found) return last;
    return std::nullopt;
}

bool _fill_quantity_and_confirm(const GameWindow& window, int amount) {
    const std::optional<vision::Hit> hit = _wait_quantity_button(window);
    save_fresh(window, "quantity_dialog.png");
    if (!hit || !hit->box) {
        progress::line("ยังไม่เจอปุ่มยืนยันจำนวน");
        return false;
    }
    progress::line("เจอกล่องจำนวน score=" + show(hit->score) + " ที่ " + format_box(hit->box));
    input::type_quantity_digits(amount, window.hwnd);
    os::sleep(0.2);
    save_fresh(window, "quantity_typed.png");

    // The button is clicked where the look after typing finds it.
    const vision::Hit still = look(window);
    if (!still.found || !still.box) {
        progress::line("กล่องจำนวนหายก่อนกดยืนยัน");
        return false;
    }
    const ScreenPoint confirm = _client_to_screen(window, still.box->x + 18, still.box->y + 14);
    input::move_cursor(confirm.x, confirm.y);
    os::sleep(0.3);
    progress::line("กดยืนยันจำนวน ที่ " + show(confirm) + " เคอร์เซอร์=" + show(input::cursor_pos()));
    save_fresh(window, "quantity_cursor_on_btn.png");
    const double clicked_at = os::monotonic();
    input::click_in_place(0.18);
    os::sleep(0.25);
    // Enter only once the click has had its time: on a game that lags, an Enter after the dialog
    // went would reach the game's chat.
    const auto shows = [](const cv::Mat& frame) { return vision::find_quantity_confirm(frame).found; };
    if (until_gone(window, clicked_at, shows)) {
        progress::line("ยังเห็นกล่อง จะกด Enter");
        const double pressed_at = os::monotonic();
        input::press_key_into_game("enter");
        os::sleep(0.25);
        until_gone(window, pressed_at, shows);
    }
    os::sleep(0.4);
    save_fresh(window, "quantity_after_confirm.png");
    const bool gone = !look(window).found;
    progress::line(gone ? "กดยืนยันแล้ว ของเข้ากระเป๋า" : "กดยืนยันแล้วยังเห็นกล่องจำนวน");
    return gone;
}

}  // namespace flows::actions
