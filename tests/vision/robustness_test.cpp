// Recognition on the client as hard as a real one: eight screen states, each on six scenes
// (the field, scrolled, at night, coarse random colour, flat grey 235, flat white 250) with and
// without capture noise of three grey levels, windows moved and with or without their outline,
// the game's cursor over a cell, the weight strip or a title. Every recogniser answers what the
// state says. One test per state; each frame is made once and each recogniser runs on it once.
#include <gtest/gtest.h>

#include "../support/client_screen_states.h"
#include "fixtures.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "vision/chat.h"
#include "vision/detectors.h"
#include "vision/dialog_points.h"
#include "vision/events.h"
#include "vision/inventory_grid.h"
#include "vision/inventory_tabs.h"
#include "vision/message_box.h"
#include "vision/notice_points.h"
#include "vision/quantity_button.h"
#include "vision/storage_rows.h"
#include "vision/title_bars.h"
#include "vision/weight_digits.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;
namespace L = sim::client_layout;
using sim::ClientWindow;
using W = sim::ClientWindow;
using vision_test::box_of;
using vision_test::inside;

struct SceneCase {
    std::string name;
    sim::Scene scene;
    cv::Point moved;  // every window this far from its default place
};

std::vector<SceneCase> scenes() {
    const auto scene = [](sim::Ground ground, int grey, cv::Point scroll, double brightness) {
        sim::Scene s;
        s.ground = ground;
        s.grey = grey;
        s.scroll_per_frame = scroll;
        s.brightness = brightness;
        return s;
    };
    return {
        {"field", {}, {0, 0}},
        {"scrolled", scene(sim::Ground::Field, 0, {37, 23}, 1.0), {-30, 20}},
        {"night", scene(sim::Ground::Field, 0, {0, 0}, 0.35), {20, -25}},
        {"coarse colour", scene(sim::Ground::Coarse, 0, {0, 0}, 1.0), {-15, 40}},
        {"grey 235", scene(sim::Ground::Flat, 235, {0, 0}, 1.0), {25, 15}},
        {"white 250", scene(sim::Ground::Flat, 250, {0, 0}, 1.0), {10, -10}},
    };
}

// Where the game's cursor rests in a frame.
enum class Rest { Cell, WeightStrip, InventoryTitle, StorageTitle, NoticeTitle, SelectTitle, QuantityTitle,
                  MessageTitle, ChatBar, Map };

cv::Point cursor_at(Rest rest, const sim::Placement& at) {
    const auto tl = [&](ClientWindow w, cv::Point p) { return at.of(w, p); };
    switch (rest) {
        // An occupied cell: the store loop's cursor rests on the item it stores.
        case Rest::Cell: return tl(W::Inventory, L::inventory_cell(1).tl() + cv::Point(9, 7));
        // The strip's scale icon, clear of the digits (a cursor over the digits spoils any reading).
        case Rest::WeightStrip: return tl(W::Inventory, L::kWeightIcon.tl() + cv::Point(2, 1));
        case Rest::InventoryTitle: return tl(W::Inventory, L::kInventoryTitle.tl() + cv::Point(30, 2));
        case Rest::StorageTitle: return tl(W::Storage, L::kStorageTitleTemplate.tl() + cv::Point(40, 3));
        case Rest::NoticeTitle: return tl(W::KafraNotice, L::kKafraNotice.tl() + cv::Point(60, 6));
        case Rest::SelectTitle: return tl(W::StorageSelect, L::kStorageSelect.tl() + cv::Point(50, 3));
        case Rest::QuantityTitle: return tl(W::Quantity, L::kQuantity.tl() + cv::Point(60, 3));
        case Rest::MessageTitle: return L::notice_header(at.message_box).tl() + cv::Point(70, 8);
        case Rest::ChatBar: return L::kChatInput.tl() + cv::Point(200, 6);
        case Rest::Map: return {520, 420};
    }
    return {};
}

// Where the cursor rests in the frames of each state, taken in turn.
std::vector<Rest> rests_of(const test_support::ScreenState& s) {
    if (s.shows("inventory")) {
        std::vector<Rest> rests{Rest::Cell, Rest::WeightStrip, Rest::InventoryTitle, Rest::StorageTitle};
        rests.push_back(s.shows("kafra_notice") ? Rest::NoticeTitle : Rest::QuantityTitle);
        return rests;
    }
    if (s.shows("storage_select")) return {Rest::SelectTitle, Rest::Map};
    if (s.shows("game_notice")) return {Rest::MessageTitle, Rest::Map};
    return {Rest::Map, Rest::ChatBar};
}

bool near(const std::optional<Box>& box, const cv::Rect& r) {
    return box && std::abs(box->x - r.x) <= 1 && std::abs(box->y - r.y) <= 1 && box->w == r.width && box->h == r.height;
}

cv::Point centre(const Box& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }
Point point_of(cv::Point p) { return Point{p.x, p.y}; }

// Where the Parts' own rules cannot hold, and what covers them.
//
// The template-free message-box detector looks for a white box on a ground that is not white: on a
// white ground the box and the ground are one white area. The template stage finds the button.
bool message_box_detector_holds(const SceneCase& scene) {
    return !(scene.scene.ground == sim::Ground::Flat && scene.scene.grey >= 246);
}
// The auto-attack looks are found from 0.62: on blocks of random colour the look not shown scores
// about 0.75 somewhere on the ground. The reading takes the better-scoring look's box and tells on
// from off by its colours, so it still reads the state.
bool attack_looks_hold(const SceneCase& scene) { return scene.scene.ground != sim::Ground::Coarse; }
// The cursor over the inventory's title text brings its template down to about 0.76, under the
// element's 0.78: the inventory cascade's weak-template step finds it.
bool inventory_title_holds(Rest rest) { return rest != Rest::InventoryTitle; }

void expect_elements(const test_support::ScreenState& s, const SceneCase& scene, Rest rest, const cv::Mat& frame,
                     const sim::Placement& at) {
    const EventScan scan = scan_events(frame);
    for (const auto& [name, hit] : scan.hits) {
        if (name == "storage_potion") continue;
        const bool shown = s.shows(name);
        const bool attack_look = name == "auto_attack_on" || name == "auto_attack_off";
        if (!shown) {
            if (!attack_look || attack_looks_hold(scene)) {
                EXPECT_FALSE(hit.found) << name << " found at score " << hit.score;
            }
            continue;
        }
        if (name == "inventory" && !inventory_title_holds(rest)) {
            EXPECT_GE(hit.score, 0.55) << name;  // the weak step's least score; the cascade is checked below
            continue;
        }
        EXPECT_TRUE(hit.found) << name << " missed, best score " << hit.score;
        const auto boxes = test_support::element_boxes(name, at);
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const cv::Rect& r) { return near(hit.box, r); }))
            << name << " at " << format_box(hit.box);
    }
}

void expect_hud(const test_support::ScreenState& s, const cv::Mat& frame) {
    const ChatReading chat = inspect_chat(frame);
    EXPECT_EQ(chat.state, s.setup.chat_open ? "open" : "closed");
    EXPECT_EQ(chat.focused, s.setup.chat_focused);
    const AutoAttackReading attack = detect_auto_attack(frame);
    EXPECT_EQ(attack.state, s.setup.auto_battle ? "on" : "off");
    EXPECT_EQ(attack.box, box_of(L::kAutoAttack));
}

void expect_storage_and_inventory(const cv::Mat& frame, const sim::Placement& at) {
    const vision_test::CapturedLines quiet;
    const Hit storage = find_kafra_storage(frame);
    ASSERT_TRUE(storage.found);
    EXPECT_EQ(storage.box, box_of(at.of(W::Storage, L::kStorageTitleTemplate)));
    const Hit inventory = find_withdraw_inventory(frame);
    ASSERT_TRUE(inventory.found);
    EXPECT_EQ(inventory.box, box_of(at.of(W::Inventory, L::kInventoryTitleTemplate)));
    const Box& title = *inventory.box;

    const auto rows = storage_row_points(frame, *storage.box, 6);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(inside(Point{rows[i].cx, rows[i].cy}, at.of(W::Storage, L::storage_picture(i)))) << "row " << i;
    const Hit potion = find_storage_potion(frame);
    EXPECT_TRUE(potion.found);
    EXPECT_TRUE(potion.box && inside(point_of(centre(*potion.box)), test_support::element_boxes("storage_potion", at)[0]));
    EXPECT_TRUE(inside(storage_close_target(frame, *storage.box), at.of(W::Storage, L::kStorageCloseButton)));
    EXPECT_TRUE(inside(title_close_point(*storage.box, frame), at.of(W::Storage, L::kStorageCloseX)));
    EXPECT_TRUE(inside(title_close_point(title, frame), at.of(W::Inventory, L::kInventoryCloseX)));

    const Slot first = store_first_slot(frame, title);
    EXPECT_EQ(cv::Point(first.x, first.y), at.of(W::Inventory, L::inventory_cell(0)).tl());
    EXPECT_EQ(inventory_grid_occupied(frame, title), 4);
    const auto tabs = inventory_tab_points(frame, title);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(inside(Point{tabs[i].cx, tabs[i].cy}, at.of(W::Inventory, L::inventory_tab(i)))) << "tab " << i;
    EXPECT_EQ(active_inventory_tab(frame, title).index, 0);
    EXPECT_EQ(read_inventory_weight(frame, title).text, "10355/24300");
}

void expect_dialogs(const test_support::ScreenState& s, const SceneCase& scene, const cv::Mat& frame,
                    const sim::Placement& at) {
    const auto has = [&](ClientWindow w) { return s.setup.open_windows.end() != std::find(s.setup.open_windows.begin(), s.setup.open_windows.end(), w); };
    if (has(W::StorageSelect)) {
        const NamedPoints points = dialog_points(box_of(at.window(W::StorageSelect)));
        EXPECT_TRUE(inside(points[0].second, at.of(W::StorageSelect, L::kSelectOption[0])));
        EXPECT_TRUE(inside(points[2].second, at.of(W::StorageSelect, L::kSelectOk)));
    }
    if (has(W::KafraNotice)) {
        const Point close = notice_close_point(box_of(at.window(W::KafraNotice)));
        EXPECT_TRUE(inside(close, at.of(W::KafraNotice, L::kKafraNoticeClose)));
    }
    if (has(W::Quantity)) {
        const Hit button = find_quantity_confirm(frame);
        EXPECT_TRUE(button.found);
        EXPECT_EQ(button.box, box_of(at.of(W::Quantity, L::kQuantityButtonsTemplate)));
    }
    if (s.notice.empty()) return;  // the scan shows no confirm button is found
    const Hit confirm = find_notice_confirm(frame);
    ASSERT_TRUE(confirm.found);
    EXPECT_TRUE(inside(point_of(centre(*confirm.box)), L::notice_ok(at.message_box)));
    if (message_box_detector_holds(scene)) {
        EXPECT_EQ(confirm.method, "dialog");
    } else {
        // Where the detector cannot hold, the template stage finds the button on the white face.
        EXPECT_FALSE(find_message_confirm_button(frame).found);
        EXPECT_EQ(confirm.method, "template");
    }
}

// Under the sanitizers recognition runs several times slower: there each state takes every sixth
// cell, the states starting one cell apart, so that the sanitizer pass still meets every scene with
// and without noise; the plain build takes every cell.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCellStride = 6;
#else
constexpr int kCellStride = 1;
#endif

class Robustness : public ::testing::TestWithParam<test_support::ScreenState> {};

TEST_P(Robustness, EveryRecogniserAnswersWhatTheStateShows) {
    const test_support::ScreenState& s = GetParam();
    const std::vector<Rest> rests = rests_of(s);
    const auto all = test_support::screen_states();
    const auto index = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.name == s.name; }) - all.begin();
    int turn = -1;
    for (const SceneCase& scene : scenes()) {
        for (const int jitter : {0, 3}) {
            if ((++turn + index) % kCellStride != 0) continue;
            sim::GameClientSetup setup = s.setup;
            setup.look.scene = scene.scene;
            setup.look.jitter = jitter;
            setup.look.seed = static_cast<unsigned>(17 + turn);
            setup.look.outlines = turn % 2 == 0;
            setup.look.cursor = true;
            for (int w = 0; w < sim::kClientWindows; ++w) {
                const auto window = static_cast<ClientWindow>(w);
                setup.placement.place(window, sim::Placement::default_window(window).tl() + scene.moved);
            }
            setup.placement.message_box += scene.moved;
            sim::GameClient client(setup);
            if (!s.notice.empty()) client.show_notice(s.notice);
            const Rest rest_at = rests[turn % rests.size()];
            const cv::Point rest = cursor_at(rest_at, setup.placement);
            client.on_mouse({sim::MouseButton::None, false, {rest.x, rest.y}});
            if (scene.scene.scroll_per_frame != cv::Point(0, 0))
                for (int k = 0; k < 3; ++k) client.frame();  // the scene moves on
            const cv::Mat frame = client.frame();

            SCOPED_TRACE(s.name + " on " + scene.name + (jitter ? " with noise" : "") +
                         (setup.look.outlines ? ", outlined" : ", bare") + ", cursor at " + std::to_string(rest.x) +
                         "," + std::to_string(rest.y));
            expect_elements(s, scene, rest_at, frame, setup.placement);
            expect_hud(s, frame);
            if (s.shows("inventory")) expect_storage_and_inventory(frame, setup.placement);
            expect_dialogs(s, scene, frame, setup.placement);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Client, Robustness, ::testing::ValuesIn(test_support::screen_states()), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

}  // namespace
