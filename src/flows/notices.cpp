// Seeing, reporting and confirming game notices.
#include "flows/notices.h"

#include "flows/image_waits.h"
#include "flows/line_values.h"
#include "flows/notify.h"
#include "foundation/capture.h"
#include "foundation/control.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "os/clock.h"
#include "vision/events.h"
#include "vision/message_box.h"

namespace flows::actions {

namespace progress = foundation::progress;
using foundation::numbers::floor_div;

NoticeSighting NoticeSighting::button(const vision::Box& box) { return {true, box, true, std::nullopt}; }

NoticeSighting NoticeSighting::of_notice(const vision::Hit& hit) { return {hit.found, hit.box, std::nullopt, hit}; }

NoticeSighting NoticeSighting::bare(const std::optional<vision::Box>& box) {
    return {true, box, std::nullopt, std::nullopt};
}

ordered_json NoticeSighting::to_json() const {
    if (notice) return notice->to_json();
    ordered_json out{{"found", found}, {"box", vision::to_json(box)}};
    if (confirm) out["confirm"] = *confirm;
    return out;
}

std::optional<NoticeSighting> _find_store_block_notice(const cv::Mat& frame) {
    const vision::Hit confirm = vision::find_notice_confirm(frame);
    if (confirm.found && confirm.box) return NoticeSighting::button(*confirm.box);
    const vision::Hit notice = vision::find_event(frame, "game_notice");
    if (notice.found && notice.box) return NoticeSighting::of_notice(notice);
    return std::nullopt;
}

void _click_game_notice(const GameWindow& window, const cv::Mat& frame, const NoticeSighting& notice) {
    // The button to click, with the score to show ("-" for a button the record itself names).
    bool found = false;
    std::optional<vision::Box> button;
    std::optional<double> score;
    if (notice.confirm.value_or(false) && notice.box) {
        found = true;
        button = notice.box;
    } else {
        const vision::Hit located = vision::find_notice_confirm(frame);
        found = located.found;
        button = located.box;
        score = located.score;
    }
    vision::Point target;
    if (found && button) {
        target = {static_cast<int>(button->x + floor_div(button->w, 2)),
                  static_cast<int>(button->y + floor_div(button->h, 2))};
        progress::line("กดยืนยันกล่องข้อความเกมที่ " + show(target) + " คะแนน " +
                       (score ? show(*score) : std::string("-")));
    } else {
        target = {(notice.box ? notice.box->x : 200) + 230, (notice.box ? notice.box->y : 80) + 108};
        progress::line("ไม่เจอปุ่มยืนยัน จะคลิกตำแหน่งกล่องข้อความที่ " + show(target));
    }
    _click_client(window, target);
    os::sleep(0.3);
}

std::optional<cv::Mat> _confirm_game_notice(const GameWindow& window, const cv::Mat& frame,
                                            const NoticeSighting& notice) {
    const double clicked_at = os::monotonic();
    _click_game_notice(window, frame, notice);
    return until_gone(window, clicked_at, [](const cv::Mat& f) { return _find_store_block_notice(f).has_value(); });
}

std::optional<cv::Mat> _handle_game_notice(const GameWindow& window, const cv::Mat& frame,
                                           const NoticeSighting& notice) {
    notify::alert_game_notice(window, frame);
    return _confirm_game_notice(window, frame, notice);
}

int dismiss_game_notices(const GameWindow& window, int rounds) {
    int count = 0;
    std::optional<cv::Mat> still;  // the last look after a click, the notice still on it
    for (int pass = 0; pass < rounds; ++pass) {
        foundation::control::check_stop();
        const cv::Mat frame = still ? *still : foundation::capture::grab_bgr(window);
        const std::optional<NoticeSighting> sighting = _find_store_block_notice(frame);
        if (!sighting) break;
        step("เจอกล่องข้อความเกม จะแจ้ง Discord แล้วกดยืนยัน");
        still = _handle_game_notice(window, frame, *sighting);
        ++count;
        if (!still) break;
    }
    return count;
}

bool _dismiss_open_game_notice(const GameWindow& window) {
    return _dismiss_open_game_notice(window, foundation::capture::grab_bgr(window));
}

bool _dismiss_open_game_notice(const GameWindow& window, const cv::Mat& frame) {
    const std::optional<NoticeSighting> sighting = _find_store_block_notice(frame);
    if (!sighting) return false;
    progress::line("เจอกล่องข้อความเกม จะกดปุ่มยืนยัน");
    _handle_game_notice(window, frame, *sighting);
    os::sleep(0.25);
    return true;
}

}  // namespace flows::actions
