// Templates that cannot serve: a copy of one grey level, taught from a black capture or a plain
// area, is refused like an unreadable one instead of matching everywhere.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "sim/game_client_layout.h"
#include "vision/events.h"
#include "vision/template_store.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;
namespace L = sim::client_layout;

TEST(TemplateStore, ATemplateOfOneGreyLevelIsUnusable) {
    sim::GameClientSetup setup;
    setup.open_windows = {sim::ClientWindow::Inventory};
    const cv::Mat frame = vision_test::client_frame(setup);
    for (const cv::Scalar& colour : {cv::Scalar::all(0), cv::Scalar(200, 200, 200), cv::Scalar(30, 90, 200)}) {
        vision_test::UserTemplates folder;
        const auto path = folder.add("inventory.png", vision_test::plain(280, 20, colour));
        EXPECT_FALSE(grey_template(path));
        EXPECT_FALSE(colour_template(path));
        const Hit hit = find_event(frame, "inventory");
        EXPECT_FALSE(hit.found);
        EXPECT_EQ(hit.confirmed, false);
        EXPECT_EQ(hit.score, 0.0);
        EXPECT_FALSE(hit.box);
        EXPECT_EQ(hit.error, "อ่านเทมเพลต inventory.png ไม่ได้");
        // The cascade goes on to the default template.
        const vision_test::CapturedLines quiet;
        const Hit inventory = find_withdraw_inventory(frame);
        EXPECT_TRUE(inventory.found);
        EXPECT_EQ(inventory.box, vision_test::box_of(L::kInventoryTitleTemplate));
    }
}

TEST(TemplateStore, OnePixelOfVariationIsEnough) {
    vision_test::UserTemplates folder;
    cv::Mat almost_plain = vision_test::plain(40, 20, cv::Scalar::all(90));
    almost_plain.at<cv::Vec3b>(7, 11) = cv::Vec3b(91, 91, 91);
    const auto path = folder.add("chat_log.png", almost_plain);
    EXPECT_TRUE(grey_template(path));
    EXPECT_TRUE(colour_template(path));
}

}  // namespace
