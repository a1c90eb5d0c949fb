// Leaving the chat, on what fresh frames show.
#include "flows/chat.h"

#include "flows/line_values.h"
#include "foundation/capture.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "input/game_keys.h"
#include "os/clock.h"
#include "vision/events.h"

namespace flows::actions {

namespace progress = foundation::progress;
using foundation::numbers::floor_div;

ordered_json PreparedChat::to_json() const {
    ordered_json out = reading.to_json();
    out["safe"] = safe;
    return out;
}

vision::ChatReading _chat_status(const GameWindow& window) {
    return vision::inspect_chat(foundation::capture::grab_bgr(window));
}

bool _chat_log_open(const vision::ChatReading& chat) { return chat.log.found; }

PreparedChat close_chat_first(const GameWindow& window) {
    progress::line("ขั้นแรก: อ่านภาพแชท แล้วออกจากช่องพิมพ์ก่อนกดคีย์");
    const vision::ChatReading before = _chat_status(window);
    if (_chat_log_open(before)) {
        progress::line("ยืนยันภาพแล้ว แชทเปิด (เจอ General Message score=" + show(before.log.score) + ")");
        if (before.open_button.found && before.open_button.box) {
            const vision::Box& b = *before.open_button.box;
            const ClientRect client = window.client_rect_on_screen();
            const ScreenPoint centre{static_cast<int>(client.left + b.x + floor_div(b.w, 2)),
                                     static_cast<int>(client.top + b.y + floor_div(b.h, 2))};
            progress::line("คลิกปุ่มสี่ขีดเพื่อปิดแชทที่ " + show(centre));
            input::click_into_game({centre}, false);
            os::sleep(0.3);
        } else {
            progress::line("ยังไม่เจอปุ่มสี่ขีด จะไม่กด Enter (กดแล้วจะโฟกัสแชท)");
        }
    } else if (before.closed_button.found) {
        progress::line("ยืนยันภาพแล้ว แชทปิด (กากบาท) จะไม่คลิกปุ่มแชท");
    } else {
        progress::line("ไม่เจอหัวข้อแชท จะถือว่าไม่ได้โฟกัสแชท");
    }
    progress::line("ออกจากช่องพิมพ์ก่อนกดปุ่มลัด");
    unfocus_chat(window);
    return PreparedChat{_chat_status(window)};
}

PreparedChat prepare_chat_for_hotkey(const GameWindow& window) { return close_chat_first(window); }

void unfocus_chat(const GameWindow& window) {
    if (click_storage_title(window)) return;
    const cv::Mat frame = foundation::capture::grab_bgr(window);
    const vision::Hit inventory = vision::find_event(frame, "inventory");
    if (inventory.found && inventory.box && inventory.score >= 0.78) {
        _click_title_box(window, *inventory.box, "หัวข้อกระเป๋า");
        return;
    }
    const vision::ChatReading chat = vision::inspect_chat(frame);
    if (chat.log.found && chat.log.box) {
        _click_title_box(window, *chat.log.box, "หัวข้อแชท");
        return;
    }
    if (chat.focused) click_window_chrome(window);
}

}  // namespace flows::actions
