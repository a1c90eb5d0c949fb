// The chat reading: the chat zone, windows hidden before the button search, and the state rules.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/chat.h"

namespace {

using namespace vision;
using vision_test::paste;
using vision_test::texture;

TEST(ChatZone, CentreLeftOfFortyTwoPercentAndBelowSeventy) {
    const cv::Mat frame = vision_test::game_frame();
    struct Case {
        std::optional<Box> box;
        bool inside;
    };
    const Case cases[] = {{Box{400, 700, 60, 20}, true},   // centre (430, 710)
                          {Box{401, 700, 60, 20}, false},  // centre x 431
                          {Box{10, 529, 20, 18}, true},    // centre y 538
                          {Box{10, 528, 20, 18}, false},   // centre y 537
                          {std::nullopt, false}};
    for (const Case& c : cases) EXPECT_EQ(_in_chat_zone(c.box, frame), c.inside);
}

TEST(ChatReadingState, FromLogAndButtons) {
    vision_test::UserTemplates folder;
    const cv::Mat closed = texture(16, 16, 21), log = texture(80, 20, 22), open = texture(16, 16, 23);
    cv::Mat frame = vision_test::game_frame();

    const ChatReading nothing = inspect_chat(frame);
    EXPECT_EQ(nothing.state, "closed");
    EXPECT_TRUE(nothing.ready_for_hotkey);
    EXPECT_EQ(nothing.log.event, "chat_log");
    EXPECT_EQ(nothing.open_button.event, "chat_open");

    folder.add("chat_closed.png", closed);
    folder.add("chat_log.png", log);
    folder.add("chat_open.png", open);
    paste(frame, closed, 20, 700);
    EXPECT_EQ(inspect_chat(frame).state, "closed");
    paste(frame, log, 20, 600);  // a log in view outweighs the closed button
    const ChatReading both = inspect_chat(frame);
    EXPECT_EQ(both.state, "open");
    EXPECT_FALSE(both.ready_for_hotkey);
    EXPECT_TRUE(both.closed_button.found);
}

TEST(ChatToggle, ButtonInsideAWindowIsHiddenBeforeTheSearch) {
    vision_test::UserTemplates folder;
    const cv::Mat title = texture(120, 20, 24), button = texture(16, 16, 25);
    folder.add("inventory.png", title);
    folder.add("chat_open.png", button);
    cv::Mat frame = vision_test::game_frame();
    paste(frame, title, 100, 400);
    paste(frame, button, 150, 640);  // within 270 px below the inventory title: blacked out
    EXPECT_FALSE(find_chat_toggle(frame, "chat_open").found);
    paste(frame, button, 300, 700);
    const Hit hit = find_chat_toggle(frame, "chat_open");
    EXPECT_TRUE(hit.found);
    EXPECT_EQ(hit.box, (Box{300, 700, 16, 16}));
}

}  // namespace
