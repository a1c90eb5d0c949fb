// The storage-selection dialog's click points and their drawing.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/dialog_points.h"

namespace {

using namespace vision;

TEST(DialogPoints, WorkedExample) {
    EXPECT_EQ(to_json(dialog_points(Box{100, 200, 300, 100})).dump(),
              R"({"option1":{"x":250,"y":230},"option2":{"x":250,"y":248},"confirm":{"x":310,"y":287},)"
              R"("cancel":{"x":361,"y":287}})");
}

TEST(DialogPoints, DrawingLeavesTheFrameAlone) {
    const cv::Mat frame = vision_test::game_frame();
    const cv::Mat drawn = annotate_dialog(frame, Box{100, 200, 300, 100}, {{"notice", Point{500, 500}}});
    EXPECT_EQ(drawn.at<cv::Vec3b>(500, 500), cv::Vec3b(255, 255, 255));
    EXPECT_EQ(drawn.at<cv::Vec3b>(200, 100), cv::Vec3b(0, 180, 255));
    EXPECT_EQ(frame.at<cv::Vec3b>(500, 500), cv::Vec3b(64, 64, 64));
    const cv::Mat options = annotate_dialog(frame, Box{100, 200, 300, 100}, dialog_points(Box{100, 200, 300, 100}));
    EXPECT_EQ(options.at<cv::Vec3b>(287, 361), cv::Vec3b(200, 0, 200));
    EXPECT_TRUE(annotate_dialog(cv::Mat(), Box{}, {}).empty());
}

}  // namespace
