// The quantity dialog button: its band, the game notice's band, and which template answered.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/quantity_button.h"

namespace {

using namespace vision;
using vision_test::paste;
using vision_test::texture;

class QuantityButton : public ::testing::Test {
protected:
    void SetUp() override {
        folder.add("quantity_confirm.png", quantity);
        folder.add("game_notice_confirm.png", notice_confirm);
        folder.add("game_notice.png", notice);
    }
    // Rows up to 600 hold every band of the rule; a narrower frame keeps the searches quick.
    static cv::Mat frame() { return vision_test::plain(480, 600, cv::Scalar(50, 60, 70)); }

    vision_test::UserTemplates folder;
    const cv::Mat quantity = texture(40, 16, 71), notice_confirm = texture(40, 16, 72), notice = texture(140, 40, 73);
};

TEST_F(QuantityButton, BandOfEightyToFiveHundredTwenty) {
    struct Case {
        int y;
        std::optional<std::string> ignored;
    };
    for (const Case& c : {Case{80, std::nullopt}, Case{520, std::nullopt}, Case{79, "wrong-band"}, Case{521, "wrong-band"}}) {
        cv::Mat image = frame();
        paste(image, quantity, 200, c.y);
        const Hit hit = find_quantity_confirm(image);
        EXPECT_EQ(hit.ignored, c.ignored) << c.y;
        EXPECT_EQ(hit.found, !c.ignored) << c.y;
        EXPECT_EQ(hit.box, (Box{200, c.y, 40, 16}));
        EXPECT_EQ(hit.event, "quantity_confirm");
    }
}

TEST_F(QuantityButton, NoticeBandRejectsEitherTemplate) {
    struct Case {
        int y;
        bool found;
    };
    for (const cv::Mat* button : {&quantity, &notice_confirm}) {
        for (const Case& c : {Case{290, false}, Case{480, false}, Case{289, true}, Case{481, true}}) {
            cv::Mat image = frame();
            paste(image, notice, 20, 300);
            paste(image, *button, 300, c.y);
            const Hit hit = find_quantity_confirm(image);
            EXPECT_EQ(hit.found, c.found) << c.y;
            EXPECT_EQ(hit.ignored, c.found ? std::nullopt : std::optional<std::string>("game-notice")) << c.y;
        }
    }
    cv::Mat image = frame();
    paste(image, notice_confirm, 300, 200);
    const Hit fallback = find_quantity_confirm(image);
    EXPECT_TRUE(fallback.found);
    EXPECT_EQ(fallback.event, "game_notice_confirm");
    EXPECT_EQ(fallback.label, "ปุ่มยืนยันข้อความเกม");
}

TEST_F(QuantityButton, RejectedQuantityMatchIsNotReplacedByTheFallback) {
    cv::Mat image = frame();
    paste(image, quantity, 200, 530);
    paste(image, notice_confirm, 300, 200);
    const Hit hit = find_quantity_confirm(image);
    EXPECT_EQ(hit.event, "quantity_confirm");
    EXPECT_EQ(hit.ignored, "wrong-band");
}

TEST_F(QuantityButton, NeitherButtonGivesTheNoticeConfirmMissUnchanged) {
    cv::Mat image = frame();
    paste(image, texture(60, 60, 74), 100, 30);  // something to score against, far below the minimum
    const Hit hit = find_quantity_confirm(image);
    EXPECT_FALSE(hit.found);
    EXPECT_EQ(hit.event, "game_notice_confirm");
    EXPECT_TRUE(hit.box);
    EXPECT_FALSE(hit.ignored);
}

}  // namespace
