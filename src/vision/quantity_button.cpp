// The quantity dialog button with its band and notice tests.
#include "vision/quantity_button.h"

#include "vision/events.h"

namespace vision {

Hit find_quantity_confirm(const cv::Mat& frame) {
    Hit hit = find_event(frame, "quantity_confirm");
    if (!hit.found) hit = find_event(frame, "game_notice_confirm");
    if (!hit.found || !hit.box) return hit;
    const int button_y = hit.box->y;
    if (button_y < 80 || button_y > 520) return hit.rejected("wrong-band");
    const Hit notice = find_event(frame, "game_notice");
    if (notice.found && notice.box && notice.box->y - 10 <= button_y && button_y <= notice.box->y + 180)
        return hit.rejected("game-notice");
    return hit;
}

}  // namespace vision
