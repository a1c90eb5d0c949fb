// The pure rules of game interface control: title-box click points, the storage-state tests, the
// Kafra notice's close target, and the text form of values in progress lines.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include "flows/focus.h"
#include "flows/image_waits.h"
#include "flows/leftovers.h"
#include "flows/line_values.h"
#include "flows_fixture.h"

namespace flows_test {
namespace {

using flows::actions::show;
using vision::Box;
using vision::Hit;

TEST(TitleBoxClickPoint, ClampedOffsetsFromANegativeOrigin) {
    const foundation::window::ClientRect client{-1930, -20, -906, 748, 1024, 768};
    struct Case {
        Box box;
        os::Point expected;
    };
    const Case cases[] = {
        {{100, 50, 30, 10}, {-1930 + 100 + 20, -20 + 50 + 7}},
        {{100, 50, 90, 30}, {-1930 + 100 + 30, -20 + 50 + 15}},
        {{100, 50, 240, 30}, {-1930 + 100 + 60, -20 + 50 + 15}},
        {{100, 50, 12, 6}, {-1930 + 100 + 20, -20 + 50 + 7}},  // narrower than 20: clicked outside itself
        {{-5, -3, 61, 15}, {-1930 - 5 + 20, -20 - 3 + 7}},
    };
    for (const Case& c : cases) {
        const os::Point p = flows::actions::title_box_click_point(client, c.box);
        EXPECT_EQ(p, c.expected) << show(c.box.to_json());
    }
}

Hit found_at(int x, bool found = true) {
    Hit hit;
    hit.found = found;
    hit.box = Box{x, 120, 96, 22};
    return hit;
}

TEST(StorageState, RealOnlyWhenFoundAtOrRightOfX300) {
    Hit boxless;
    boxless.found = true;
    EXPECT_FALSE(flows::actions::_storage_is_real(std::nullopt));
    EXPECT_FALSE(flows::actions::_storage_is_real(boxless));
    EXPECT_FALSE(flows::actions::_storage_is_real(found_at(299)));
    EXPECT_TRUE(flows::actions::_storage_is_real(found_at(300)));
    EXPECT_FALSE(flows::actions::_storage_is_real(found_at(620, false)));
}

TEST(StorageState, SignalByPriority) {
    auto scan = [](bool select, bool notice, std::optional<int> storage_x) {
        vision::EventScan events;
        events.hits.emplace_back("storage_select", found_at(400, select));
        events.hits.emplace_back("kafra_notice", found_at(360, notice));
        if (storage_x) events.hits.emplace_back("kafra_storage", found_at(*storage_x));
        return events;
    };
    using flows::actions::_storage_signal;
    EXPECT_EQ(_storage_signal(scan(true, true, 620)), "storage_select");
    EXPECT_EQ(_storage_signal(scan(false, true, 620)), "kafra_notice");
    EXPECT_EQ(_storage_signal(scan(false, false, 620)), "kafra_storage");
    EXPECT_EQ(_storage_signal(scan(false, false, 299)), std::nullopt);
    EXPECT_EQ(_storage_signal(scan(false, false, std::nullopt)), std::nullopt);  // a missing entry
    EXPECT_EQ(_storage_signal(std::nullopt), std::nullopt);
}

// A notice box 300 px tall on noise, with the close button pasted so that its centre lies
// `below` px under the notice's bottom edge.
TEST(KafraNoticeCloseTarget, ButtonCentreAcceptedUpTo24PxBelowTheNotice) {
    const cv::Mat button = FlowTest::default_template("kafra_notice_close.png");
    const Box notice{200, 100, 300, 300};
    for (int below : {0, 24, 25}) {
        cv::Mat frame(768, 1024, CV_8UC3);
        cv::RNG(7).fill(frame, cv::RNG::UNIFORM, 0, 256);
        const int top = notice.y + notice.h + below - button.rows / 2;
        const int left = 380;
        button.copyTo(frame(cv::Rect(left, top, button.cols, button.rows)));
        const auto [point, hit] = flows::actions::_kafra_notice_close_target(frame, notice);
        EXPECT_EQ(hit.box, (Box{left, top, button.cols, button.rows})) << below;
        if (below <= 24) {
            EXPECT_TRUE(hit.found) << below;
            EXPECT_EQ(point, (vision::Point{left + button.cols / 2, top + button.rows / 2})) << below;
        } else {
            EXPECT_FALSE(hit.found);
            EXPECT_EQ(point, (vision::Point{200 + 300 - 22, 100 + 300 - 14}));
        }
    }
}

TEST(KafraNoticeCloseTarget, NoButtonGivesTheFixedClosePoint) {
    const cv::Mat frame(768, 1024, CV_8UC3, cv::Scalar(40, 40, 40));
    const auto [point, hit] = flows::actions::_kafra_notice_close_target(frame, Box{360, 292, 300, 124});
    EXPECT_FALSE(hit.found);
    EXPECT_EQ(point, (vision::Point{360 + 300 - 22, 292 + 124 - 14}));
}

TEST(LineValues, TheOneTextForm) {
    EXPECT_EQ(show(0.9), "0.9");
    EXPECT_EQ(show(0.873), "0.873");
    EXPECT_EQ(show(1.0), "1.0");
    EXPECT_EQ(show(0.0), "0.0");
    EXPECT_EQ(show(0.0001), "0.0001");
    EXPECT_EQ(show(0.00001), "1e-05");
    EXPECT_EQ(show(-2.5), "-2.5");
    EXPECT_EQ(show(1e16), "1e+16");
    EXPECT_EQ(show(123456.0), "123456.0");
    EXPECT_EQ(show(12), "12");
    EXPECT_EQ(show(true), "True");
    EXPECT_EQ(show(false), "False");
    EXPECT_EQ(show(nullptr), "None");
    EXPECT_EQ(show(os::Point{612, -4}), "(612, -4)");
    EXPECT_EQ(show(foundation::ordered_json::array({1, 0.5, "a'b", nullptr})), "[1, 0.5, 'a\\'b', None]");
    EXPECT_EQ(show(foundation::ordered_json{{"kafra_notice", true}, {"inventory", false}}),
              "{'kafra_notice': True, 'inventory': False}");
    EXPECT_EQ(show(Box{612, 141, 360, 17}.to_json()), "{'x': 612, 'y': 141, 'w': 360, 'h': 17}");
}

}  // namespace
}  // namespace flows_test
