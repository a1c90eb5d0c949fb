// Template capture on the simulated client: what is cut and saved, what is refused, the notice
// confirmed, and the recognition that prefers the taught copies afterwards.
#include <stdexcept>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "app/teach/picture_checks.h"
#include "app/teach/template_capture.h"
#include "data_folder_fixture.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "foundation/progress.h"
#include "vision/message_box.h"
#include "vision/storage_rows.h"
#include "vision/template_store.h"
#include "vision/title_bars.h"
#include "vision/weight_strip.h"
#include "vision/window_identification.h"

namespace app_test {
namespace {

namespace files = foundation::files;
using app::teach::_crop;
using app::teach::capture_machine_templates;
using app::teach::capture_weight_notice;
using Names = std::vector<std::string>;
using sim::ClientWindow;

class Teach : public DataFolderTest {
protected:
    static fs::path taught(const std::string& name) { return data() / "user_templates" / name; }
    static cv::Mat image(const fs::path& path) { return foundation::paths::read_image(path).value_or(cv::Mat()); }
    static bool same_pixels(const cv::Mat& a, const cv::Mat& b) {
        return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
    }
    sim::GameClientWindow open(std::vector<ClientWindow> windows) {
        sim::GameClientSetup setup;
        setup.open_windows = std::move(windows);
        return client({0, 40}, setup);
    }
};

TEST_F(Teach, StorageAndBagOpenSaveFivePartsThatRecognitionThenPrefers) {
    const auto game = open({ClientWindow::Storage, ClientWindow::Inventory});
    const cv::Mat frame = game.client->frame();
    const auto storage_title = vision::find_kafra_storage(frame).box.value();
    const auto bag_title = vision::find_withdraw_inventory(frame).box.value();
    // Where the capture cuts the storage window from.
    const auto panel = vision::expand_storage_panel(frame, vision::expand_window_title(frame, storage_title, 360, 160));
    // Nothing to find these by yet.
    ASSERT_FALSE(vision::find_inventory_weight_box(frame, bag_title));
    ASSERT_NE(vision::storage_panel_box(frame, panel).h, 444);

    const auto result = capture_machine_templates(window_of(game));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.saved, (Names{"คลัง", "หน้าคลัง", "กระเป๋า", "หน้ากระเป๋า", "น้ำหนักกระเป๋า"}));
    EXPECT_TRUE(result.missing.empty());
    EXPECT_EQ(result.message, "จำรูปแล้ว: คลัง · หน้าคลัง · กระเป๋า · หน้ากระเป๋า · น้ำหนักกระเป๋า");
    EXPECT_EQ(result.folder, files::to_utf8(data() / "user_templates"));
    EXPECT_EQ(result.preview, files::to_utf8(taught("preview.png")));
    EXPECT_EQ(result.storage, storage_title);
    EXPECT_EQ(result.inventory, bag_title);

    const std::pair<const char*, cv::Size> parts[] = {
        {"preview.png", {1024, 768}},          {"kafra_storage_title.png", {96, 22}}, {"kafra_storage_window.png", {280, 444}},
        {"inventory.png", {280, 20}},          {"inventory_window.png", {280, 203}},  {"inventory_weight.png", {132, 20}},
    };
    for (const auto& [name, size] : parts) EXPECT_EQ(image(taught(name)).size(), size) << name;
    // The tool cuts the titles as the default templates were cut.
    for (const char* title : {"kafra_storage_title.png", "inventory.png"})
        EXPECT_TRUE(same_pixels(image(taught(title)), image(foundation::paths::bundle_root() / "templates" / title))) << title;

    for (const char* name : {"kafra_storage_title.png", "inventory.png", "inventory_weight.png", "kafra_storage_window.png"})
        EXPECT_EQ(vision::template_path(name), taught(name)) << name;
    EXPECT_EQ(vision::find_kafra_storage(frame).box, storage_title);
    EXPECT_EQ(vision::find_withdraw_inventory(frame).box, bag_title);
    EXPECT_TRUE(vision::find_inventory_weight_box(frame, bag_title));
    EXPECT_EQ(vision::storage_panel_box(frame, panel), (vision::Box{panel.x, panel.y, 280, 444}));
}

TEST_F(Teach, WhatIsNotOpenIsNamedMissing) {
    const struct {
        std::vector<ClientWindow> open;
        Names saved;
        Names missing;
        std::string message;
    } cases[] = {
        {{ClientWindow::Storage}, {"คลัง", "หน้าคลัง"}, {"กระเป๋า"},
         "ยังไม่เจอ กระเป๋า เปิดให้เห็นบนจอเกม แล้วกดเตรียมเครื่องอีกครั้ง"},
        {{}, {}, {"คลัง", "กระเป๋า"}, "ยังไม่เจอ คลัง และ กระเป๋า เปิดให้เห็นบนจอเกม แล้วกดเตรียมเครื่องอีกครั้ง"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fs::remove_all(data() / "user_templates");
        const auto result = capture_machine_templates(std::nullopt, open(c.open).client->frame());
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_EQ(result.missing, c.missing);
        EXPECT_EQ(result.message, c.message);
        EXPECT_TRUE(fs::exists(taught("preview.png")));
        EXPECT_FALSE(fs::exists(taught("inventory.png")));
    }
}

TEST_F(Teach, ABagTitleLyingOnTheStorageWindowIsRefusedOnce) {
    // An earlier capture taught a storage title that the default template does not know; a bag
    // title stands just below it.
    cv::Mat frame = open({}).client->frame();
    cv::Mat stand_in(22, 96, CV_8UC3);
    cv::RNG(7).fill(stand_in, cv::RNG::UNIFORM, 0, 256);
    fs::create_directories(data() / "user_templates");
    ASSERT_TRUE(foundation::paths::write_image(taught("kafra_storage_title.png"), stand_in));
    stand_in.copyTo(frame(cv::Rect(288, 170, 96, 22)));  // too far left for a found storage
    const cv::Mat bag = image(foundation::paths::bundle_root() / "templates" / "inventory.png");
    bag.copyTo(frame(cv::Rect(100, 200, bag.cols, bag.rows)));

    std::vector<std::string> lines;
    const foundation::progress::ScopedSink sink([&](const std::string& line) { lines.push_back(line); });
    const auto result = capture_machine_templates(std::nullopt, frame);
    EXPECT_EQ(std::count(result.missing.begin(), result.missing.end(), "กระเป๋า"), 1);
    EXPECT_EQ(result.message.find("กระเป๋า"), result.message.rfind("กระเป๋า"));
    EXPECT_EQ(result.inventory, (vision::Box{100, 200, bag.cols, bag.rows}));
    EXPECT_FALSE(fs::exists(taught("inventory.png")));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "หัวข้อกระเป๋าที่เจอทับคลัง {'x': 100, 'y': 200, 'w': 280, 'h': 20} / "
                        "{'x': 288, 'y': 170, 'w': 96, 'h': 22} จะไม่บันทึก");
}

TEST_F(Teach, AWeightStripThatFailsItsTestLeavesTheOlderCopy) {
    cv::Mat frame = open({ClientWindow::Storage, ClientWindow::Inventory}).client->frame();
    frame(cv::Rect(150, 300, 220, 60)).setTo(cv::Scalar(255, 255, 255));  // no digits anywhere near the strip
    fs::create_directories(data() / "user_templates");
    const cv::Mat older(20, 132, CV_8UC3, cv::Scalar(90, 140, 200));
    ASSERT_TRUE(foundation::paths::write_image(taught("inventory_weight.png"), older));

    const auto result = capture_machine_templates(std::nullopt, frame);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.saved, (Names{"คลัง", "หน้าคลัง", "กระเป๋า", "หน้ากระเป๋า"}));
    EXPECT_TRUE(result.missing.empty());
    EXPECT_TRUE(same_pixels(image(taught("inventory_weight.png")), older));
}

TEST_F(Teach, CutsEndAtTheFrameAndSmallerThanSixteenByEightAreRefused) {
    cv::Mat frame(50, 100, CV_8UC3);
    cv::RNG(3).fill(frame, cv::RNG::UNIFORM, 0, 256);
    const struct {
        int x, y, w, h;
        std::optional<cv::Rect> kept;
    } cases[] = {
        {84, 42, 40, 40, cv::Rect(84, 42, 16, 8)},  // past both edges, 16 by 8 left
        {85, 0, 40, 10, std::nullopt},              // 15 wide
        {0, 43, 20, 10, std::nullopt},              // 7 high
        {-3, -2, 30, 20, cv::Rect(0, 0, 30, 20)},   // a negative origin counts as 0
        {120, 0, 20, 10, std::nullopt},             // outside the frame
        {0, 0, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto cut = _crop(frame, c.x, c.y, c.w, c.h);
        ASSERT_EQ(cut.has_value(), c.kept.has_value()) << c.x << "," << c.y;
        if (c.kept) {
            EXPECT_TRUE(same_pixels(*cut, frame(*c.kept)));
        }
    }
    const auto copy = _crop(frame, 0, 0, 20, 10);
    frame.setTo(cv::Scalar(0, 0, 0));
    EXPECT_NE(cv::countNonZero(copy->reshape(1)), 0) << "a cut is a copy of its own";
}

TEST_F(Teach, AnOpenNoticeIsSavedAndConfirmedInTheGame) {
    const auto game = open({});
    game.client->show_notice("น้ำหนักเกิน 90%");
    const auto button = vision::find_notice_confirm(game.client->frame()).box.value();

    const auto result = capture_weight_notice(window_of(game));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.saved, Names{"ปุ่มยืนยัน"});
    EXPECT_TRUE(result.missing.empty());
    EXPECT_EQ(result.message, "จำรูปน้ำหนักเกินแล้ว และกดปุ่มยืนยัน: ปุ่มยืนยัน");
    EXPECT_EQ(result.folder, files::to_utf8(data() / "user_templates"));
    EXPECT_EQ(image(taught("game_notice_confirm.png")).size(), cv::Size(button.w + 4, button.h + 4));
    EXPECT_TRUE(game.client->state().notices.empty());
}

TEST_F(Teach, WithoutANoticeNothingIsClicked) {
    const auto game = open({});
    desktop.clear_logs();
    const auto result = capture_weight_notice(window_of(game));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.missing, Names{"ปุ่มยืนยัน"});
    EXPECT_EQ(result.message, "ยังไม่เจอกล่องน้ำหนักเกิน เปิดกล่องนั้นค้างไว้บนจอเกม แล้วกดเตรียมน้ำหนักอีกครั้ง");
    for (const auto& entry : desktop.input_log()) EXPECT_TRUE(entry.is_key || entry.button == sim::MouseButton::None);
}

TEST_F(Teach, WithNeitherWindowNorFrameNothingIsWritten) {
    for (const auto& capture : {&capture_machine_templates, &capture_weight_notice}) {
        try {
            capture(std::nullopt, std::nullopt);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "ไม่มีจอเกม");
        }
    }
    EXPECT_FALSE(fs::exists(data() / "user_templates"));
}

}  // namespace
}  // namespace app_test
