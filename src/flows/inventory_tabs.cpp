// Choosing and switching inventory tabs.
#include "flows/inventory_tabs.h"

#include <algorithm>

#include "flows/line_values.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/lag.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "input/primitives.h"
#include "os/clock.h"

namespace flows::actions {

namespace progress = foundation::progress;
using foundation::numbers::floor_div;

namespace {

constexpr double kExpected = 1.5;  // seconds in which the game shows a switched tab

}  // namespace

std::vector<int> _selected_store_tabs() {
    std::vector<int> tabs;
    for (const int tab : *foundation::config::STORE_TABS.get())
        if (tab >= 0 && tab <= 3 && std::find(tabs.begin(), tabs.end(), tab) == tabs.end()) tabs.push_back(tab);
    return tabs;
}

void _click_inventory_tab(int x, int y, bool repeat) {
    const int clicks = repeat ? 2 : 1;
    for (int k = 0; k < clicks; ++k) {
        if (k > 0) os::sleep(0.22);
        input::move_cursor(x, y);
        os::sleep(0.16);
        input::click_screen(x, y);
    }
}

bool _switch_inventory_tab(const GameWindow& window, const vision::TabPoint& tab, const vision::Box& title,
                           const ScreenPoint& screen_tab, int tries) {
    const int want = tab.index;
    const std::string tab_no = std::to_string(want + 1);
    const ClientRect client = window.client_rect_on_screen();
    // The title's centre, where the cursor covers none of the tab icons.
    const ScreenPoint park{static_cast<int>(client.left + title.x + floor_div(title.w, 2)),
                           static_cast<int>(client.top + title.y + floor_div(title.h, 2))};
    bool saw_signal = false;
    vision::TabReading last;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        foundation::control::check_stop();
        _click_inventory_tab(screen_tab.x, screen_tab.y, want == 0 && attempt == 1);
        input::move_cursor(park.x, park.y);
        const double started = os::monotonic();
        const double timeout = foundation::lag::scale(kExpected);
        for (;;) {
            os::sleep(0.15);
            last = vision::active_inventory_tab(foundation::capture::grab_bgr(window), title);
            if (last.index) saw_signal = true;
            if (last.index == want) {
                foundation::lag::observe(os::monotonic() - started, kExpected);
                if (attempt >= 2)
                    progress::line("แท็บ " + tab_no + " เปลี่ยนแล้วหลังคลิกครั้งที่ " + std::to_string(attempt));
                os::sleep(0.15);
                return true;
            }
            if (os::monotonic() - started >= timeout) break;
        }
        foundation::lag::note_timeout();
        progress::line("แท็บ " + tab_no + " ยังไม่ถูกเลือก (ตอนนี้แท็บ " +
                       (last.index ? std::to_string(*last.index + 1) : std::string("?")) + " สี " +
                       show(ordered_json(last.scores)) + ") จะคลิกซ้ำ ครั้งที่ " + std::to_string(attempt + 1));
    }
    if (saw_signal) return false;
    progress::line("แท็บ " + tab_no + ": อ่านสีแท็บไม่ได้ จะเก็บต่อแบบเดิม");
    os::sleep(foundation::lag::scale(0.7));
    return true;
}

}  // namespace flows::actions
