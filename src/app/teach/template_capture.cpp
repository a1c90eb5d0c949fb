// The two template captures. Titles are looked for with the default templates only, so a poor
// copy from an earlier capture can never teach itself again.
#include "app/teach/template_capture.h"

#include <stdexcept>

#include "app/teach/picture_checks.h"
#include "flows/notices.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "foundation/progress.h"
#include "vision/message_box.h"
#include "vision/title_bars.h"
#include "vision/window_identification.h"

namespace app::teach {

namespace {

using vision::Box;

cv::Mat frame_to_use(const std::optional<GameWindow>& window, const std::optional<cv::Mat>& frame) {
    if (frame) return *frame;
    if (window) return foundation::capture::grab_bgr(*window);
    throw std::invalid_argument("ไม่มีจอเกม");
}

std::string joined(const std::vector<std::string>& names, const std::string& separator) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
    return text;
}

std::string user_folder() { return foundation::files::to_utf8(foundation::paths::user_templates_dir()); }

// The storage title, and below it the storage window; whether the title was saved.
bool capture_storage(const cv::Mat& frame, const Box& box, template_capture_result& result) {
    const Box bar = vision::expand_window_title(frame, box, 360, 160);
    std::optional<cv::Mat> title = _crop(frame, box.x, box.y, 96, 22);
    if (!_looks_like_title(title)) title = _crop(frame, bar.x + 8, bar.y, 96, 22);
    if (!_looks_like_title(title) || !_save("kafra_storage_title.png", title)) return false;
    result.saved.push_back("คลัง");
    const Box panel = vision::expand_storage_panel(frame, bar);
    if (_save("kafra_storage_window.png", _crop(frame, panel.x, bar.y, 280, 444))) result.saved.push_back("หน้าคลัง");
    return true;
}

// The bag title, the bag window and its weight strip; whether the title was saved.
bool capture_bag(const cv::Mat& frame, const Box& box, template_capture_result& result) {
    const Box bar = vision::expand_window_title(frame, box, 320, 80);
    std::optional<cv::Mat> title = _crop(frame, bar.x, bar.y, 280, 20);
    if (!_looks_like_title(title)) title = _crop(frame, box.x, box.y, 280, 20);
    if (!_looks_like_title(title) || !_save("inventory.png", title)) return false;
    result.saved.push_back("กระเป๋า");
    if (_save("inventory_window.png", _crop(frame, bar.x, bar.y, 280, 203))) result.saved.push_back("หน้ากระเป๋า");

    const auto [ox, oy, ow, oh] = foundation::config::INVENTORY_WEIGHT_CAPTURE.get();
    std::optional<cv::Mat> weight = _crop(frame, bar.x + ox, bar.y + oy, ow, oh);
    if (!_looks_like_weight(weight)) weight = _crop(frame, box.x + ox, box.y + oy, ow, oh);
    if (_looks_like_weight(weight) && _save("inventory_weight.png", weight)) result.saved.push_back("น้ำหนักกระเป๋า");
    return true;
}

// The bag title found on the storage window is the storage's own title, or a part of that window.
bool bag_lies_on_storage(const cv::Mat& frame, const vision::Hit& storage, const Box& bag) {
    std::optional<Box> storage_box = vision::kafra_title_box(frame);
    if (!storage_box && storage.found) storage_box = storage.box;
    if (!vision::inventory_matches_kafra(bag, storage_box)) return false;
    foundation::progress::line("หัวข้อกระเป๋าที่เจอทับคลัง " + vision::format_box(bag) + " / " +
                               vision::format_box(storage_box) + " จะไม่บันทึก");
    return true;
}

}  // namespace

template_capture_result capture_machine_templates(const std::optional<GameWindow>& window,
                                                  const std::optional<cv::Mat>& frame_given) {
    foundation::paths::ensure_writable_cwd();
    const cv::Mat frame = frame_to_use(window, frame_given);
    template_capture_result result;
    result.preview = _save("preview.png", frame);

    const vision::Hit storage = vision::find_kafra_storage(frame, true);
    const vision::Hit bag = vision::find_withdraw_inventory(frame, true);
    result.storage = storage.box;
    result.inventory = bag.box;

    const bool storage_saved = storage.found && storage.box && capture_storage(frame, *storage.box, result);
    if (!storage_saved) result.missing.push_back("คลัง");
    const bool bag_usable = bag.found && bag.box && !bag_lies_on_storage(frame, storage, *bag.box);
    if (!(bag_usable && capture_bag(frame, *bag.box, result))) result.missing.push_back("กระเป๋า");

    result.success = result.missing.empty();
    result.message = result.success
                         ? "จำรูปแล้ว: " + joined(result.saved, " · ")
                         : "ยังไม่เจอ " + joined(result.missing, " และ ") + " เปิดให้เห็นบนจอเกม แล้วกดเตรียมเครื่องอีกครั้ง";
    result.folder = user_folder();
    return result;
}

template_capture_result capture_weight_notice(const std::optional<GameWindow>& window,
                                              const std::optional<cv::Mat>& frame_given) {
    foundation::paths::ensure_writable_cwd();
    const cv::Mat frame = frame_to_use(window, frame_given);
    template_capture_result result;

    const vision::Hit confirm = vision::find_notice_confirm(frame);
    const bool saved = confirm.found && confirm.box &&
                       _save("game_notice_confirm.png", _crop(frame, confirm.box->x - 2, confirm.box->y - 2,
                                                              confirm.box->w + 4, confirm.box->h + 4));
    (saved ? result.saved : result.missing).push_back("ปุ่มยืนยัน");
    result.success = saved;
    if (saved && window)
        flows::actions::_click_game_notice(*window, frame, flows::actions::NoticeSighting::bare(confirm.box));
    result.message = saved ? "จำรูปน้ำหนักเกินแล้ว และกดปุ่มยืนยัน: " + joined(result.saved, " · ")
                           : "ยังไม่เจอกล่องน้ำหนักเกิน เปิดกล่องนั้นค้างไว้บนจอเกม แล้วกดเตรียมน้ำหนักอีกครั้ง";
    result.folder = user_folder();
    return result;
}

}  // namespace app::teach
