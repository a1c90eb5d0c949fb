// The element table, find_event with its gates, the search around a box and the scan of many.
#include <stdexcept>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/events.h"
#include "vision/template_store.h"

namespace {

using namespace vision;
using vision_test::paste;
using vision_test::plain;
using vision_test::texture;

const cv::Scalar kGround(50, 60, 70);

TEST(EventTable, HoldsTheSixteenElementsInOrder) {
    const std::vector<std::string> names{"storage_select", "kafra_notice",   "game_notice",     "game_notice_confirm",
                                         "kafra_notice_close", "kafra_storage", "storage_potion", "quantity_confirm",
                                         "inventory",      "chat_open",      "chat_closed",     "chat_log",
                                         "chat_focused",   "chat_input",     "auto_attack_off", "auto_attack_on"};
    ASSERT_EQ(EVENTS.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(EVENTS[i].name, names[i]);
    const EventEntry& storage = event_entry("kafra_storage");
    EXPECT_EQ(storage.file, "kafra_storage_title.png");
    EXPECT_EQ(storage.label, "หน้าต่างคลัง Kafra 1");
    EXPECT_EQ(storage.path().filename(), "kafra_storage_title.png");
    EXPECT_EQ(storage.path().parent_path(), TEMPLATES_DIR);
    EXPECT_THROW(event_entry("storage"), std::out_of_range);
    EXPECT_THROW(find_event(cv::Mat(), "no_such_element"), std::out_of_range);
}

TEST(EventGates, FirstGateThatFiresGivesTheReason) {
    struct Case {
        const char* element;
        int x, y;
        std::optional<std::string> ignored;
    };
    const Case cases[] = {
        {"storage_select", 520, 300, std::nullopt}, {"storage_select", 521, 300, "wrong-side"},
        {"storage_select", 80, 180, std::nullopt},  {"storage_select", 79, 300, "wrong-side"},
        {"kafra_storage", 299, 200, "wrong-side"},  {"kafra_storage", 400, 79, "status-bar"},
        {"kafra_storage", 400, 421, "chat-bar"},    {"kafra_storage", 400, 420, std::nullopt},
        {"inventory", 300, 50, "wrong-side"},       {"inventory", 220, 100, std::nullopt},
        {"game_notice", 1000, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        Hit hit;
        hit.found = true;
        hit.score = 0.9;
        hit.box = Box{c.x, c.y, 50, 20};
        const Hit gated = apply_gates(hit, event_entry(c.element));
        EXPECT_EQ(gated.ignored, c.ignored) << c.element << " at " << c.x << "," << c.y;
        EXPECT_EQ(gated.found, !c.ignored) << c.element;
        EXPECT_EQ(gated.box, hit.box);
        EXPECT_EQ(gated.score, 0.9);
    }
    Hit weak;  // a miss outside a gate still carries the reason
    weak.score = 0.3;
    weak.box = Box{10, 300, 40, 20};
    EXPECT_EQ(apply_gates(weak, event_entry("kafra_storage")).ignored, "wrong-side");
}

TEST(FindEvent, EmptyFrameGivesTheErrorWithTheEntryKeys) {
    const Hit hit = find_event(cv::Mat(), "inventory");
    EXPECT_EQ(hit.error, "ภาพว่าง");
    EXPECT_FALSE(hit.found);
    EXPECT_EQ(hit.confirmed, false);
    EXPECT_FALSE(hit.box);
    EXPECT_EQ(hit.event, "inventory");
    EXPECT_EQ(hit.label, "หน้าต่าง Inventory");
    EXPECT_EQ(hit.min_score, 0.78);
    EXPECT_EQ(hit.to_json().dump(),
              R"({"found":false,"method":"template","score":0.0,"box":null,"error":"ภาพว่าง","event":"inventory",)"
              R"("label":"หน้าต่าง Inventory","min_score":0.78,"confirmed":false})");
}

TEST(FindEvent, UserCopyUnlessBundledIsAsked) {
    vision_test::UserTemplates folder;
    const cv::Mat notice = texture(60, 30, 11);
    folder.add("game_notice.png", notice);
    cv::Mat frame = plain(320, 240, kGround);
    paste(frame, notice, 120, 90);
    const Hit user = find_event(frame, "game_notice");
    EXPECT_TRUE(user.found);
    EXPECT_EQ(user.confirmed, true);
    EXPECT_EQ(user.box, (Box{120, 90, 60, 30}));
    EXPECT_EQ(user.template_name, "game_notice.png");
    EXPECT_FALSE(find_event(frame, "game_notice", true).found);
}

TEST(FindEventInBox, ClipsAtTheFrameAndAnswersInFramePixels) {
    vision_test::UserTemplates folder;
    const cv::Mat button = texture(20, 14, 12);
    folder.add("kafra_notice_close.png", button);
    cv::Mat frame = plain(320, 240, kGround);
    paste(frame, button, 2, 3);
    paste(frame, texture(40, 40, 99), 200, 150);  // texture where the miss below lands
    const Hit corner = find_event_in_box(frame, "kafra_notice_close", Box{0, 0, 30, 20});
    EXPECT_TRUE(corner.found);
    EXPECT_EQ(corner.box, (Box{2, 3, 20, 14}));
    EXPECT_EQ(corner.event, "kafra_notice_close");
    EXPECT_EQ(corner.min_score, 0.78);

    // The best position of a miss is in frame pixels as well, inside the searched box.
    const Hit miss = find_event_in_box(frame, "kafra_notice_close", Box{200, 150, 40, 40}, 4);
    EXPECT_FALSE(miss.found);
    ASSERT_TRUE(miss.box);
    EXPECT_GE(miss.box->x, 196);
    EXPECT_GE(miss.box->y, 146);

    const Hit outside = find_event_in_box(frame, "kafra_notice_close", Box{400, 300, 20, 20});
    EXPECT_FALSE(outside.found);
    EXPECT_FALSE(outside.box);
    EXPECT_FALSE(outside.error);
    EXPECT_FALSE(outside.template_name);
    EXPECT_EQ(outside.confirmed, false);
    EXPECT_EQ(outside.label, "ปุ่มปิดกล่อง Kafra");
}

TEST(ScanEvents, AllElementsInTableOrderOrThoseAsked) {
    const EventScan all = scan_events(cv::Mat());
    ASSERT_EQ(all.hits.size(), EVENTS.size());
    for (std::size_t i = 0; i < EVENTS.size(); ++i) {
        EXPECT_EQ(all.hits[i].first, EVENTS[i].name);
        EXPECT_EQ(all.hits[i].second.event, EVENTS[i].name);
    }
    const EventScan some = scan_events(cv::Mat(), {"chat_log", "inventory", "chat_log"});
    ASSERT_EQ(some.hits.size(), 2u);
    EXPECT_EQ(some.hits[0].first, "chat_log");
    EXPECT_EQ(some.at("inventory").label, "หน้าต่าง Inventory");
    EXPECT_THROW(scan_events(cv::Mat(), {"nothing"}), std::out_of_range);
}

}  // namespace
