// The template-free message-box detector and the confirm-button search built on it.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/message_box.h"

namespace {

using namespace vision;

const cv::Scalar kWhite(255, 255, 255), kButtonGrey(210, 210, 210);

// A message box with its button in the lower-right part.
cv::Mat with_box(cv::Rect box, cv::Rect button, cv::Mat frame = vision_test::game_frame()) {
    frame(box).setTo(kWhite);
    frame(button).setTo(kButtonGrey);
    return frame;
}

TEST(MessageBoxDetector, SizeAndProportionLimits) {
    struct Case {
        cv::Rect box;
        bool found;
    };
    const Case cases[] = {{{300, 300, 180, 60}, true},  {{300, 300, 179, 60}, false}, {{300, 300, 180, 120}, true},
                          {{300, 300, 180, 121}, false}, {{300, 300, 460, 55}, true},  {{300, 300, 461, 60}, false}};
    for (const Case& c : cases) {
        const cv::Rect button(c.box.x + c.box.width - 45, c.box.y + c.box.height - 18, 40, 16);
        const Hit hit = find_message_confirm_button(with_box(c.box, button));
        EXPECT_EQ(hit.found, c.found) << c.box;
        EXPECT_EQ(hit.box, c.found ? std::optional<Box>(Box{button.x, button.y, 40, 16}) : std::nullopt);
    }
    const Hit found = find_message_confirm_button(with_box({300, 300, 200, 80}, {440, 350, 40, 20}));
    EXPECT_EQ(found.to_json().dump(),
              R"({"found":true,"method":"dialog","score":1.0,"box":{"x":440,"y":350,"w":40,"h":20},)"
              R"("event":"game_notice_confirm","label":"ปุ่มยืนยันข้อความเกม","confirmed":true})");
    EXPECT_EQ(find_message_confirm_button(cv::Mat()).to_json().dump(),
              R"({"found":false,"method":"dialog","score":0.0,"box":null,"event":"game_notice_confirm"})");
}

TEST(MessageBoxDetector, ColourLimits) {
    struct Case {
        const char* what;
        cv::Scalar face, button;
        bool found;
    };
    const Case cases[] = {
        {"face 246", cv::Scalar::all(246), kButtonGrey, true},
        {"face 245", cv::Scalar::all(245), kButtonGrey, false},
        {"button blue 176", kWhite, cv::Scalar(176, 176, 176), true},
        {"button blue 175", kWhite, cv::Scalar(175, 175, 175), false},
        {"button blue 240", kWhite, cv::Scalar(240, 240, 240), false},
        {"blue and green 21 apart", kWhite, cv::Scalar(200, 221, 221), true},
        {"blue and green 22 apart", kWhite, cv::Scalar(200, 222, 222), false},
        {"green and red 22 apart", kWhite, cv::Scalar(200, 200, 178), false},
    };
    for (const Case& c : cases) {
        cv::Mat frame = vision_test::game_frame();
        frame(cv::Rect(300, 300, 200, 80)).setTo(c.face);
        frame(cv::Rect(440, 350, 40, 20)).setTo(c.button);
        EXPECT_EQ(find_message_confirm_button(frame).found, c.found) << c.what;
    }
}

TEST(MessageBoxDetector, ButtonSizeLimits) {
    struct Case {
        cv::Size box;
        int w, h;
        bool found;
    };
    const Case cases[] = {{{180, 60}, 28, 12, true}, {{180, 60}, 27, 20, false}, {{300, 120}, 40, 37, false},
                          {{300, 120}, 90, 36, true}};
    for (const Case& c : cases) {
        const cv::Rect box(200, 200, c.box.width, c.box.height);
        const cv::Rect button(box.x + box.width - c.w - 2, box.y + box.height - c.h - 2, c.w, c.h);
        EXPECT_EQ(find_message_confirm_button(with_box(box, button)).found, c.found) << c.w << "x" << c.h;
    }
}

TEST(MessageBoxDetector, GreyShareOfTheZoneFromEightHundredths) {
    // Zone of a 460 by 180 box: 175 by 69 = 12075 pixels; 966 grey pixels are exactly 0.08.
    for (const auto& [extra, found] : {std::pair{166, true}, std::pair{165, false}}) {
        const cv::Rect box(100, 200, 460, 180);
        cv::Mat frame = with_box(box, {400, 320, 40, 20});  // 800 grey pixels
        for (int i = 0; i < extra; ++i) frame.at<cv::Vec3b>(350 + 2 * (i / 40), 450 + 2 * (i % 40)) = cv::Vec3b(210, 210, 210);
        EXPECT_EQ(find_message_confirm_button(frame).found, found) << extra;
    }
}

TEST(MessageBoxDetector, LowestButtonWinsAndTheCornerIsIgnored) {
    cv::Mat frame = with_box({100, 100, 200, 80}, {240, 150, 40, 20});
    frame = with_box({400, 400, 200, 80}, {540, 450, 40, 20}, frame);
    EXPECT_EQ(find_message_confirm_button(frame).box, (Box{540, 450, 40, 20}));

    // A box in the top-right corner: its button centred at (600, 100) is the auto-attack spot.
    const cv::Mat corner = with_box({420, 40, 200, 80}, {580, 90, 40, 20});
    EXPECT_FALSE(find_message_confirm_button(corner).found);
    const cv::Mat lower = with_box({420, 70, 200, 80}, {580, 120, 40, 20});  // centre y 130
    EXPECT_TRUE(find_message_confirm_button(lower).found);
}

TEST(NoticeConfirm, DetectorFirstThenTheTemplateOnAWhiteFace) {
    vision_test::UserTemplates folder;
    const cv::Mat button = vision_test::texture(40, 20, 101);
    folder.add("game_notice_confirm.png", button);

    const Hit by_detector = find_notice_confirm(with_box({300, 300, 200, 80}, {440, 350, 40, 20}));
    EXPECT_EQ(by_detector.method, "dialog");
    EXPECT_FALSE(by_detector.template_name);

    // The template on a face only 30 % white up and left of it is refused: nothing found.
    cv::Mat grey_face = vision_test::game_frame();
    grey_face(cv::Rect(250, 236, 45, 64)).setTo(cv::Scalar::all(250));
    vision_test::paste(grey_face, button, 400, 300);
    const Hit refused = find_notice_confirm(grey_face);
    EXPECT_EQ(refused.to_json().dump(), R"({"found":false,"score":0.0,"box":null,"event":"game_notice_confirm","confirmed":false})");

    cv::Mat white_face = vision_test::game_frame();
    white_face(cv::Rect(250, 236, 150, 64)).setTo(cv::Scalar::all(250));
    vision_test::paste(white_face, button, 400, 300);
    const Hit accepted = find_notice_confirm(white_face);
    EXPECT_TRUE(accepted.found);
    EXPECT_EQ(accepted.method, "template");
    EXPECT_EQ(accepted.template_name, "game_notice_confirm.png");
    EXPECT_EQ(accepted.label, "ปุ่มยืนยันข้อความเกม");
    EXPECT_FALSE(accepted.min_score);
    EXPECT_EQ(accepted.box, (Box{400, 300, 40, 20}));
}

}  // namespace
