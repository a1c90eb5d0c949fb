// Storage list rows: pitch and list top from the bar, the picture column by texture, the boxes.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/storage_rows.h"

namespace {

using namespace vision;
using vision_test::ScopedSetting;
namespace cfg = foundation::config;

TEST(StorageRows, DefaultsWithoutPicturesFallBackToTheConfiguredColumn) {
    const cv::Mat frame = vision_test::game_frame();
    const vision_test::CapturedLines lines;
    const auto rows = storage_row_points(frame, Box{600, 150, 360, 17});
    ASSERT_EQ(rows.size(), 7u);
    const int expected_cy[] = {185, 217, 249, 281, 313, 345, 377};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[i].index, i);
        EXPECT_EQ(rows[i].cx, 671);
        EXPECT_EQ(rows[i].cy, expected_cy[i]);
    }
    EXPECT_EQ(rows[0].to_json().dump(), R"({"index":0,"cx":671,"cy":185,"box":{"x":661,"y":175,"w":20,"h":20}})");
    EXPECT_EQ(lines.lines(), std::vector<std::string>{"จุดคลังจากรูป cx=671 แถบ {'x': 600, 'y': 150, 'w': 360, 'h': 17} "
                                                      "หัวข้อ {'x': 600, 'y': 150, 'w': 360, 'h': 17}"});
}

TEST(StorageRows, NoRowsStillSearchesAndReports) {
    const vision_test::CapturedLines lines;
    EXPECT_TRUE(storage_row_points(vision_test::game_frame(), Box{600, 150, 360, 17}, 0).empty());
    EXPECT_EQ(lines.lines().size(), 1u);
}

TEST(StorageRows, PitchAndListTopLimits) {
    const ScopedSetting<int> pitch(cfg::STORAGE_LIST_ROW_H, 10);
    const cv::Mat frame = vision_test::game_frame();
    const vision_test::CapturedLines quiet;
    struct Case {
        int bar_h, first_cy;
    };
    for (const Case c : {Case{15, 100 + 18 + 16}, Case{20, 100 + 22 + 16}}) {
        const auto rows = storage_row_points(frame, Box{600, 100, 360, c.bar_h}, 2);
        EXPECT_EQ(rows[0].cy, c.first_cy);
        EXPECT_EQ(rows[1].cy - rows[0].cy, 24);
    }
}

TEST(StorageRows, PictureColumnFoundByTexture) {
    cv::Mat frame = vision_test::game_frame();
    const Box bar{600, 150, 360, 17};
    // Item pictures on the first three rows, their left edge at x 650.
    for (int row = 0; row < 3; ++row) vision_test::paste(frame, vision_test::texture(28, 28, 50 + row), 650, 185 + row * 32 - 14);
    EXPECT_EQ(_storage_icon_column(frame, bar, 185, 32), 664);
    // Two equal pictures side by side: the left column wins.
    cv::Mat twins = vision_test::game_frame();
    const cv::Mat picture = vision_test::texture(28, 28, 60);
    vision_test::paste(twins, picture, 640, 171);
    vision_test::paste(twins, picture, 690, 171);
    EXPECT_EQ(_storage_icon_column(twins, bar, 185, 32), 654);
    // A bar so close to the right edge that only its first column can be tried.
    EXPECT_EQ(_storage_icon_column(frame, Box{1000, 150, 20, 17}, 185, 32), 1071);
}

TEST(StorageRows, TileScoreNeedsTextureOrColour) {
    cv::Mat frame = vision_test::game_frame();
    EXPECT_EQ(_tile_icon_score(frame, 10, 10), 0.0);
    vision_test::paste(frame, vision_test::plain(28, 28, cv::Scalar(0, 0, 200)), 100, 100);
    EXPECT_GT(_tile_icon_score(frame, 100, 100), 0.0);
    EXPECT_EQ(_tile_icon_score(frame, 1013, 100), 0.0);  // cut to 11 columns
}

TEST(StorageBoxes, ListBoxAndBodyFallback) {
    const cv::Mat frame = vision_test::game_frame();
    EXPECT_EQ(storage_list_box(frame, Box{2, 100, 100, 15}), (Box{0, 118, 240, 390}));
    EXPECT_EQ(storage_list_box(frame, Box{300, 100, 260, 24}), (Box{296, 124, 260, 390}));
    EXPECT_EQ(storage_panel_box(frame, Box{300, 100, 260, 20}), (Box{300, 100, 260, 430}));
}

TEST(StorageBoxes, PotionNotSearchedWithoutAStorageTitle) {
    const Hit miss = find_storage_potion(vision_test::game_frame());
    EXPECT_EQ(miss.to_json().dump(),
              R"({"found":false,"score":0.0,"box":null,"event":"storage_potion","label":"ยาในคลัง"})");
}

}  // namespace
