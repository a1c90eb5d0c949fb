// The store loop over the inventory tabs, and the burst of Alt and right clicks on one cell.
#include "flows/store_loop.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "flows/hotkeys.h"
#include "flows/image_waits.h"
#include "flows/inventory_tabs.h"
#include "flows/inventory_window.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "flows/store_timing.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/file_io.h"
#include "foundation/lag.h"
#include "foundation/progress.h"
#include "input/modifiers.h"
#include "input/primitives.h"
#include "input/scope_exit.h"
#include "os/clock.h"
#include "vision/inventory_grid.h"
#include "vision/window_identification.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace cfg = foundation::config;
namespace progress = foundation::progress;

namespace {

const cv::Scalar kRed{0, 0, 255};
const cv::Scalar kGreen{0, 200, 0};

// What one pass carries from tab to tab.
struct Pass {
    const GameWindow& window;
    vision::Box trusted_title;
    cv::Mat annotated;
    std::vector<int> selected;
    int stored = 0;
    int skipped = 0;
    std::vector<StoreDetail> details{};
    bool storage_lost = false;
    bool blocked = false;  // a tab whose burst a game notice stopped
};

enum class TabEnd { next, stop };

// Game notices a tab's burst confirms and goes on past; one more after that is the cell's own
// answer to the clicks (equipped arrows), or a notice that keeps coming, and the tab stops there.
constexpr int kNoticesPerTab = 1;

// One tab's burst: the cell clicked last, the right clicks made and the notices gone past.
struct Burst {
    const GameWindow& window;
    std::string tab_no;
    vision::Box title;
    vision::Slot slot;
    int clicked = 0;
    int notices = 0;
    bool blocked = false;  // a notice it could not go on past
};

std::string cell_text(const vision::Slot& slot) {
    return std::to_string(slot.row + 1) + "," + std::to_string(slot.col + 1);
}

std::string centre_text(const vision::Slot& slot) {
    return "(" + std::to_string(slot.cx) + "," + std::to_string(slot.cy) + ")";
}

// The cursor onto the burst's cell, where its next clicks go.
void point_at_cell(const Burst& b) {
    const ClientRect region = b.window.client_rect_on_screen();
    input::move_cursor(region.left + b.slot.cx, region.top + b.slot.cy);
    os::sleep(0.15);
}

// After a blocking notice: Alt up, the notice (and one left behind) confirmed without an alert,
// then Alt down again on the next cell. False when there is no next cell.
bool move_past_notice(Burst& b, const cv::Mat& frame, const NoticeSighting& notice) {
    progress::line("แท็บ " + b.tab_no + " เจอกล่องต้องลดลูกธนู/กระสุน ที่ช่อง " + cell_text(b.slot) +
                   " จะกดยืนยันแล้วไปช่องถัดไป");
    input::release_key("alt");
    if (const std::optional<cv::Mat> still = _confirm_game_notice(b.window, frame, notice))
        _confirm_game_notice(b.window, *still, *_find_store_block_notice(*still));
    const auto next = _next_store_cell(b.slot.row, b.slot.col);
    if (!next) {
        progress::line("แท็บ " + b.tab_no + " ไม่มีช่องถัดไปแล้ว หยุดแท็บนี้");
        return false;
    }
    b.slot = vision::store_grid_slot(capture::grab_bgr(b.window), b.title, next->first, next->second);
    progress::line("แท็บ " + b.tab_no + " ย้ายไปช่อง " + cell_text(b.slot) + " ที่ " + centre_text(b.slot));
    point_at_cell(b);
    input::hold_key("alt");
    os::sleep(0.04);
    return true;
}

// A game notice over a tab that still holds items after its burst took the burst's clicks: alerted
// and confirmed, and the cursor back on the cell for the burst to go on. False when there is none,
// or when the burst cannot go on past it (marked blocked).
bool past_notice(Burst& b, const cv::Mat& frame) {
    const std::optional<NoticeSighting> notice = _find_store_block_notice(frame);
    if (!notice) return false;
    const bool again = b.notices++ == kNoticesPerTab;
    const std::string tab = "แท็บ " + b.tab_no;
    if (again)
        progress::line(tab + " เจอกล่องข้อความเกมซ้ำอีก จะกดยืนยันแล้วหยุดแท็บนี้");
    else
        progress::line(tab + " เจอกล่องข้อความเกมระหว่างเก็บ จะแจ้ง Discord กดยืนยัน แล้วเก็บช่อง " + cell_text(b.slot) + " ต่อ");
    const bool stays = _handle_game_notice(b.window, frame, *notice).has_value();
    if (stays) progress::line(tab + " กล่องข้อความเกมยังไม่หาย หยุดแท็บนี้");
    b.blocked = again || stays;
    if (b.blocked) return false;
    point_at_cell(b);
    return true;
}

// True when the tab reads empty at an occupancy check.
bool emptied(Burst& b) {
    const auto peek = _inventory_state(b.window, b.title);
    if (!peek || peek->occupied != 0) return false;
    progress::line("แท็บ " + b.tab_no + " ของหมดแล้ว หยุดคลิกที่ " + std::to_string(b.clicked) + " ครั้ง");
    return true;
}

// Alt held and `clicks` right clicks where the cursor stands; Alt comes up however it ends.
void run_burst(Burst& b, int clicks) {
    input::hold_key("alt");
    input::ScopeExit alt_up_on_error([] { input::release_key("alt"); });
    os::sleep(0.04);
    // The looks come at this burst's own clicks; a burst made again after a notice starts afresh.
    for (int made = 1; made <= clicks; ++made) {
        foundation::control::check_stop();
        input::right_click_in_place(_store_click_hold());
        ++b.clicked;
        os::sleep(_store_click_gap());
        if (cfg::STORE_CHECK_AMMO.get() && (made == 1 || made % 3 == 0)) {
            const cv::Mat frame = capture::grab_bgr(b.window);
            if (const auto notice = _find_store_block_notice(frame)) {
                if (!move_past_notice(b, frame, *notice)) break;
                continue;
            }
        }
        if (made % 8 == 0 && emptied(b)) break;
    }
    alt_up_on_error.dismiss();
    input::release_key("alt");
}

// The inventory lost after a tab switch: reopened, and the loop goes on with the next tab.
TabEnd recover(Pass& p, const std::string& tab_no) {
    progress::line("แท็บ " + tab_no + " หา Inventory ไม่เจอ จะเปิดใหม่แล้วไปแท็บถัดไป");
    const auto reopened = _recover_inventory(p.window);
    if (!reopened) {
        progress::line("เปิด Inventory ใหม่ไม่ได้ หยุดเก็บของ");
        return TabEnd::stop;
    }
    const auto kept = _keep_inventory_title(reopened->frame, reopened->title, p.trusted_title);
    if (!kept) {
        progress::line("หัวข้อกระเป๋าหลังเปิดใหม่ทับคลัง จะหยุดเก็บของ");
        return TabEnd::stop;
    }
    p.trusted_title = *kept;
    return TabEnd::next;
}

// The game draws its cursor into its pictures: over a cell it reads as an item. Before the cells
// are counted the cursor rests above the inventory's title, off the window.
void park_above(const GameWindow& window, const vision::Box& title) {
    const ScreenPoint above = _client_to_screen(window, title.x + title.w / 2, title.y - 24);
    input::move_cursor(above.x, above.y);
}

vision::Box box_of(const vision::Slot& slot) { return {slot.x, slot.y, slot.w, slot.h}; }

// The first occupied cell under a title that passed the storage-title test, with one retry, and
// never a cell on the storage title. `state` and `title` end as the reading the cell came from.
std::optional<vision::Slot> first_cell(Pass& p, const std::string& tab_no, InventoryState& state,
                                       vision::Box& title) {
    std::optional<vision::Box> kept = _keep_inventory_title(state.frame, state.title, p.trusted_title);
    if (!kept) {
        progress::line("แท็บ " + tab_no + " หัวข้อกระเป๋าไปชนคลัง จะใช้หัวข้อเดิม " + format_box(p.trusted_title));
        kept = p.trusted_title;
    } else if (*kept != state.title) {
        progress::line("แท็บ " + tab_no + " ไม่ใช้หัวข้อที่ทับคลัง จะเก็บจากหัวข้อกระเป๋า " + format_box(kept));
    }
    p.trusted_title = *kept;
    state = _state_from_title(state.frame, *kept);
    title = *kept;
    std::optional<vision::Slot> slot = vision::find_first_occupied_store_slot(state.frame, title);
    if (!slot) {
        os::sleep(0.35);
        if (auto again = _inventory_state(p.window, kept)) state = std::move(*again);
        if (const auto fresh = _keep_inventory_title(state.frame, state.title, kept)) p.trusted_title = *fresh;
        state = _state_from_title(state.frame, p.trusted_title);
        title = p.trusted_title;
        slot = vision::find_first_occupied_store_slot(state.frame, title);
    }
    const std::optional<vision::Box> kafra_now = _kafra_box(state.frame);
    if (slot && kafra_now && vision::boxes_overlap(box_of(*slot), kafra_now, 8)) {
        progress::line("แท็บ " + tab_no + " ช่องแรกทับหัวข้อคลัง " + format_box(kafra_now) + " จะไม่คลิกจุดนี้");
        slot.reset();
    }
    return slot;
}

// A tab whose switch is confirmed: its first cell, the burst, and the cells it freed.
void store_switched_tab(Pass& p, const vision::TabPoint& tab, InventoryState state, const ClientRect& region) {
    const std::string tab_no = std::to_string(tab.index + 1);
    vision::Box title = state.title;
    const std::optional<vision::Slot> slot = first_cell(p, tab_no, state, title);
    if (!slot) {
        capture::save_screenshot(state.frame, "store_empty_tab" + tab_no + ".png");
        progress::line("แท็บ " + tab_no + " ไม่เจอของในกริด จะไปแท็บถัดไป");
        ++p.skipped;
        p.details.push_back({tab.index + 1, "empty", std::nullopt, std::nullopt, std::nullopt});
        return;
    }
    const int clicks = _random_store_clicks();
    const int occupied_before = state.occupied;
    cv::Mat marked = state.frame.clone();
    cv::circle(marked, {slot->cx, slot->cy}, 8, kRed, 2);
    capture::save_screenshot(marked, "store_first_slot_tab" + tab_no + ".png");
    progress::line("แท็บ " + tab_no + " เจอของที่ช่อง " + cell_text(*slot) + " " + centre_text(*slot) +
                   " จะเอาเมาส์ไปแล้ว Alt+คลิกขวา " + std::to_string(clicks) + " ครั้ง");
    ensure_game_focus(p.window);
    input::move_cursor(region.left + slot->cx, region.top + slot->cy);
    os::sleep(0.18);
    Burst burst{p.window, tab_no, title, *slot};
    std::optional<InventoryState> after;
    int leftover = 0;
    // A notice that took the clicks is met once the burst is over: it is confirmed and the burst
    // made again, so that the tab is stored as asked or counts as not stored.
    do {
        run_burst(burst, clicks);
        park_above(p.window, title);
        os::sleep(foundation::lag::scale(cfg::STORE_AFTER_BURST.get() + 0.4));
        after = _inventory_state(p.window, title);
        if (after) leftover = _state_from_title(after->frame, title).occupied;
    } while (after && leftover != 0 && past_notice(burst, after->frame));
    p.blocked = p.blocked || burst.blocked;
    if (!after) return;
    const int gone = std::max(0, occupied_before - leftover);
    p.stored += gone;
    const std::string counted = "แท็บ " + tab_no + " คลิก " + std::to_string(burst.clicked) + " ครั้ง";
    if (leftover != 0) {
        ++p.skipped;
        progress::line(counted + " เข้าคลัง " + std::to_string(gone) + " เหลือ " + std::to_string(leftover) +
                       " จบที่ช่อง " + cell_text(burst.slot));
    } else {
        progress::line(counted + " ของหมดแล้ว");
    }
    const vision::Slot& last = burst.slot;
    cv::rectangle(p.annotated, {last.x, last.y}, {last.x + last.w, last.y + last.h}, kGreen, 2);
    p.details.push_back({tab.index + 1, gone > 0 ? "stored" : "fail", std::array{last.col, last.row}, burst.clicked, gone});
}

// The switch, and once more when a game notice stood in the way and swallowed its clicks.
bool switch_tab(const Pass& p, const vision::TabPoint& tab, const ScreenPoint& at) {
    if (_switch_inventory_tab(p.window, tab, p.trusted_title, at)) return true;
    return _dismiss_open_game_notice(p.window) && _switch_inventory_tab(p.window, tab, p.trusted_title, at);
}

TabEnd store_tab(Pass& p, const vision::TabPoint& tab) {
    const std::string tab_no = std::to_string(tab.index + 1);
    foundation::control::check_stop();
    _dismiss_store_popup();
    ensure_game_focus(p.window);
    const bool ticked = std::find(p.selected.begin(), p.selected.end(), tab.index) != p.selected.end();
    if (ticked && !storage_is_open(p.window)) {
        progress::line("แท็บ " + tab_no + ": หน้าคลังปิดไปแล้ว หยุดเก็บ จะกลับไปเปิดคลังใหม่");
        p.storage_lost = true;
        return TabEnd::stop;
    }
    if (!ticked) {
        progress::line("แท็บ " + tab_no + " ไม่ได้ติ๊ก จะข้าม");
        ++p.skipped;
        p.details.push_back({tab.index + 1, "unchecked", std::nullopt, std::nullopt, std::nullopt});
        return TabEnd::next;
    }
    if (tab.index == 0) os::sleep(0.3);
    ClientRect region = p.window.client_rect_on_screen();
    const ScreenPoint tab_point{region.left + tab.cx, region.top + tab.cy};
    progress::line("คลิกแท็บ " + tab_no + " ที่ " + show(tab_point));
    if (!switch_tab(p, tab, tab_point)) {
        progress::line("แท็บ " + tab_no + ": คลิกแล้วแท็บไม่เปลี่ยน จะข้ามแท็บนี้");
        ++p.skipped;
        p.details.push_back({tab.index + 1, "tab-not-switched", std::nullopt, std::nullopt, std::nullopt});
        return TabEnd::next;
    }
    p.details.push_back({tab.index + 1, "switch", std::nullopt, std::nullopt, std::nullopt});
    region = p.window.client_rect_on_screen();
    park_above(p.window, p.trusted_title);
    auto before = _inventory_state(p.window, p.trusted_title);
    // A reading under the trusted title alone is no sign that the inventory is still there: a
    // closed one would have its burst land on the game's map where the grid was.
    if (before && before->title == p.trusted_title && !inventory_is_open(p.window)) before.reset();
    if (!before) return recover(p, tab_no);
    store_switched_tab(p, tab, std::move(*before), region);
    return TabEnd::next;
}

std::string one_based(const std::vector<int>& tabs) {
    if (tabs.empty()) return "-";
    std::string text;
    for (const int tab : tabs) text += (text.empty() ? "" : ", ") + std::to_string(tab + 1);
    return text;
}

}  // namespace

ordered_json StoreDetail::to_json() const {
    ordered_json out = ordered_json::object();
    if (tab) out["tab"] = *tab;
    out["result"] = result;
    if (slot) out["slot"] = *slot;
    if (clicks) out["clicks"] = *clicks;
    if (stored) out["stored"] = *stored;
    return out;
}

ordered_json StoreReport::to_json() const {
    ordered_json out{{"stored", stored}, {"skipped", skipped}, {"success", success}};
    if (annotated) out["annotated"] = *annotated;
    if (details) {
        ordered_json list = ordered_json::array();
        for (const StoreDetail& d : *details) list.push_back(d.to_json());
        out["details"] = std::move(list);
    }
    out["message"] = message;
    if (storage_lost) out["storage_lost"] = *storage_lost;
    return out;
}

StoreReport store_inventory_items(const GameWindow& window) {
    ensure_game_focus(window);
    auto state = _inventory_state(window);
    if (!state) {
        activate_window(window);
        state = _inventory_state(window);
    }
    if (!state) {
        StoreReport early;
        early.success = false;
        early.message = "ไม่เจอภาพ Inventory หรือคลัง";
        return early;
    }
    Pass p{window, state->title, state->frame.clone(), _selected_store_tabs()};
    const std::optional<vision::Box> kafra = _kafra_box(state->frame);
    progress::line("หัวข้อกระเป๋า " + format_box(p.trusted_title) + " คลัง " + (kafra ? format_box(kafra) : "-") +
                   " จะคลิกช่องของ ไม่คลิกหัวข้อคลัง");
    const std::vector<vision::TabPoint> tabs = vision::inventory_tab_points(state->frame, p.trusted_title);
    const auto [click_lo, click_hi] = _store_click_range();
    progress::line("เจอแท็บ Inventory " + std::to_string(tabs.size()) + " แท็บ จะเก็บแท็บ " + one_based(p.selected) +
                   " สุ่ม " + std::to_string(click_lo) + "-" + std::to_string(click_hi) + " ครั้ง");
    if (p.selected.empty()) {
        progress::line("ไม่ได้ติ๊กแท็บเก็บของ จะข้ามการเก็บเข้าคลัง");
        return _store_result(p.annotated, 0, 0, {{std::nullopt, "no-tabs", std::nullopt, std::nullopt, std::nullopt}});
    }
    {
        const input::SavedCursor saved;
        const input::ScopeExit alt_up([] { input::release_alt(); });
        for (const vision::TabPoint& tab : tabs)
            if (store_tab(p, tab) == TabEnd::stop) break;
    }
    StoreReport result = _store_result(p.annotated, p.stored, p.skipped, std::move(p.details));
    if (p.storage_lost) result.storage_lost = true;
    // A tab a notice kept from storing is a step asked for and not done.
    if (p.storage_lost || p.blocked) result.success = false;
    return result;
}

StoreReport _store_result(const cv::Mat& annotated, int stored, int skipped_tabs, std::vector<StoreDetail> details) {
    StoreReport report;
    report.stored = stored;
    report.skipped = skipped_tabs;
    report.annotated = foundation::files::to_utf8(capture::save_screenshot(annotated, "inventory_store.png"));
    report.details = std::move(details);
    report.message = "เก็บเข้าคลัง " + std::to_string(stored) + " ครั้ง ข้าม " + std::to_string(skipped_tabs) + " แท็บ";
    return report;
}

std::optional<std::pair<int, int>> _next_store_cell(int row, int col) {
    if (++col >= cfg::INVENTORY_COLS.get()) {
        col = 0;
        ++row;
    }
    if (row >= cfg::INVENTORY_ROWS.get()) return std::nullopt;
    return std::pair{row, col};
}

}  // namespace flows::actions
