// Whether a window's search may end where its blackout meets the chat buttons' area: the exact
// edges of the reach, the gates, and a window found far off.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/blackout_reach.h"
#include "vision/matcher.h"

namespace {

using namespace vision;
using vision_test::paste;
using vision_test::texture;

TEST(BlackoutReach, EdgesOfTheReachAndTheGates) {
    vision_test::UserTemplates folder;
    const cv::Mat title = texture(120, 20, 31), notice = texture(100, 40, 32);
    folder.add("inventory.png", title);
    folder.add("kafra_notice.png", notice);
    const cv::Rect bar = region_rect("chat-bar", 1024, 768);  // x below 409, y from 629
    const Blackout tall{6, 270}, own{6, std::nullopt};
    struct Case {
        const char* element;
        cv::Mat image;
        cv::Point at;
        Blackout blackout;
        bool reaches;
    };
    const Case cases[] = {
        {"inventory", title, {100, 353}, tall, false},  // blackout down to row 628
        {"inventory", title, {100, 354}, tall, true},
        {"inventory", title, {221, 400}, tall, false},  // right of its gate
        {"inventory", title, {100, 200}, tall, false},  // found, far above
        {"kafra_notice", notice, {414, 600}, own, true},  // blackout from column 408
        {"kafra_notice", notice, {415, 600}, own, false},
        {"kafra_notice", notice, {200, 583}, own, false},  // blackout down to row 628
        {"kafra_notice", notice, {200, 584}, own, true},
        {"kafra_notice", notice, {600, 700}, own, false},
    };
    for (const Case& c : cases) {
        cv::Mat frame = vision_test::game_frame();
        paste(frame, c.image, c.at.x, c.at.y);
        EXPECT_EQ(may_black_out(frame, event_entry(c.element), bar, c.blackout), c.reaches)
            << c.element << " at " << c.at.x << "," << c.at.y;
    }
}

TEST(BlackoutReach, NothingToSearchReachesNothing) {
    const cv::Rect bar = region_rect("chat-bar", 1024, 768);
    EXPECT_FALSE(may_black_out(cv::Mat(), event_entry("kafra_notice"), bar, {6, std::nullopt}));
    vision_test::UserTemplates folder;
    folder.add("kafra_notice.png", vision_test::plain(100, 40, cv::Scalar(80, 80, 80)));  // one grey level: unreadable
    EXPECT_FALSE(may_black_out(vision_test::game_frame(), event_entry("kafra_notice"), bar, {6, std::nullopt}));
}

}  // namespace
