// Client-area capture: its attempts and fallbacks, usable images, and screenshots.
#include "foundation/capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "desktop_fixture.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "../support/scoped_env.h"

namespace foundation::capture {
namespace {

namespace fs = std::filesystem;
using Policy = sim::ForegroundPolicy::Kind;
using testing::ScopedSetting;
using window::GameWindow;

const cv::Scalar kGameColour(40, 120, 200);
const cv::Scalar kToolColour(0, 0, 255);

// A window that puts itself back on top whenever time passes, from a given moment on, as a
// window that stays above the game would.
class StaysOnTop : public sim::SolidContent {
public:
    StaysOnTop(sim::Desktop& desktop, cv::Scalar colour, double from)
        : sim::SolidContent(colour), desktop_(desktop), from_(from) {}
    void advance(double monotonic) override {
        if (hwnd != 0 && monotonic >= from_ && desktop_.z_order().front() != hwnd) desktop_.activate(hwnd);
    }
    os::Hwnd hwnd = 0;

private:
    sim::Desktop& desktop_;
    double from_;
};

class Capture : public testing::DesktopTest {
protected:
    GameWindow game(const os::Rect& client, const cv::Scalar& colour = kGameColour) {
        sim::WindowSpec spec;
        spec.title = testing::kGameTitle;
        spec.pid = game_process();
        spec.client = client;
        spec.content = std::make_shared<sim::SolidContent>(colour);
        return GameWindow(desktop.add_window(spec), testing::kGameTitle);
    }

    // A window that comes back on top from `from` seconds of desktop time on.
    os::Hwnd on_top(const os::Rect& client, const std::string& title, double from = 0) {
        auto content = std::make_shared<StaysOnTop>(desktop, kToolColour, from);
        sim::WindowSpec spec;
        spec.title = title;
        spec.pid = title == testing::kGameTitle ? game_process() : 0;
        spec.client = client;
        spec.content = content;
        content->hwnd = desktop.add_window(spec);
        desktop.activate(content->hwnd);
        return content->hwnd;
    }

    int calls(const std::string& name) const {
        const auto log = desktop.call_log();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& c) { return c.name == name; }));
    }

    static bool all_pixels_are(const cv::Mat& image, const cv::Scalar& colour) {
        cv::Mat same;
        cv::inRange(image, colour, colour, same);
        return cv::countNonZero(same) == image.rows * image.cols;
    }

    std::string failure_of(const GameWindow& w) {
        try {
            grab_bgr(w);
        } catch (const CaptureError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(Capture, AWindowInFrontTakesOneAttemptAndNoWait) {
    const GameWindow w = game(at(100, 100));
    desktop.activate(w.hwnd);
    desktop.clear_logs();
    const double start = desktop.monotonic();
    const cv::Mat frame = grab_bgr(w);
    EXPECT_EQ(desktop.monotonic(), start);
    EXPECT_EQ(frame.size(), cv::Size(1024, 768));
    EXPECT_EQ(frame.type(), CV_8UC3);
    EXPECT_TRUE(all_pixels_are(frame, kGameColour));
    EXPECT_EQ(calls("print_window"), 1);
    EXPECT_EQ(calls("set_window_pos"), 0);
    EXPECT_EQ(calls("grab_screen"), 0);
}

TEST_F(Capture, AnUnusablePrintFallsBackToTheScreenInTheSameAttempt) {
    for (sim::PrintMode mode : {sim::PrintMode::Black, sim::PrintMode::Fails}) {
        const GameWindow w = game(at(100, 100));
        desktop.set_print_mode(w.hwnd, mode);
        desktop.activate(w.hwnd);
        desktop.clear_logs();
        const cv::Mat frame = grab_bgr(w);
        EXPECT_TRUE(all_pixels_are(frame, kGameColour));
        EXPECT_EQ(calls("print_window"), mode == sim::PrintMode::Fails ? 2 : 1);  // both flags when it fails
        EXPECT_EQ(calls("grab_screen"), 1);
        EXPECT_EQ(calls("set_window_pos"), 0);
    }
}

TEST_F(Capture, AWindowBehindIsRaisedFirstAndItsPrintServesEvenWhileCovered) {
    const GameWindow w = game(at(100, 100));
    on_top(at(300, 300), testing::kGameTitle);
    desktop.clear_logs();
    const double start = desktop.monotonic();
    const cv::Mat frame = grab_bgr(w);
    EXPECT_TRUE(w.is_obscured());
    EXPECT_TRUE(all_pixels_are(frame, kGameColour));
    EXPECT_EQ(calls("set_window_pos"), 1);
    EXPECT_NEAR(desktop.monotonic() - start, 0.05 + 0.1, 1e-9);
}

TEST_F(Capture, CoveredByAnotherGameWindowTheScreenIsNeverGrabbed) {
    const GameWindow w = game(at(100, 100));
    desktop.set_print_mode(w.hwnd, sim::PrintMode::Fails);
    on_top(at(300, 300), testing::kGameTitle);
    desktop.clear_logs();
    const double start = desktop.monotonic();
    EXPECT_EQ(failure_of(w), "จับภาพหน้าต่างไม่ได้");
    EXPECT_EQ(calls("grab_screen"), 0);
    EXPECT_EQ(calls("print_window"), 8);
    EXPECT_NEAR(desktop.monotonic() - start, 4 * (0.05 + 0.1 + 0.05 + 0.12), 1e-9);  // no 0.08 pause
}

TEST_F(Capture, AnotherProgramsWindowOverTheGameIsPartOfTheScreenGrab) {
    const GameWindow w = game(at(100, 100));
    desktop.set_print_mode(w.hwnd, sim::PrintMode::Fails);
    on_top(at(0, 0, 400, 400), "Vostrani Bot");
    const cv::Mat frame = grab_bgr(w);
    EXPECT_EQ(frame.size(), cv::Size(1024, 768));
    EXPECT_EQ(frame.at<cv::Vec3b>(10, 10), cv::Vec3b(0, 0, 255));      // the tool's window
    EXPECT_EQ(frame.at<cv::Vec3b>(700, 1000), cv::Vec3b(40, 120, 200));  // the game
}

TEST_F(Capture, AnEmptyImageOnceSeenIsTheFinalMessage) {
    const GameWindow dark = game(at(100, 100), cv::Scalar(0, 0, 0));
    desktop.set_print_mode(dark.hwnd, sim::PrintMode::Fails);
    desktop.activate(dark.hwnd);
    // Covered from the pause after the first attempt on: the later attempts end early.
    on_top(at(300, 300), testing::kGameTitle, desktop.monotonic() + 0.01);
    desktop.activate(dark.hwnd);
    desktop.clear_logs();
    EXPECT_EQ(failure_of(dark), "ได้ภาพว่างจากหน้าจอ");
    EXPECT_EQ(calls("grab_screen"), 1);
}

TEST_F(Capture, NoUsableImageInFourAttemptsIsAnEmptyScreenError) {
    const GameWindow dark = game(at(100, 100), cv::Scalar(4, 4, 4));
    desktop.activate(dark.hwnd);
    const double start = desktop.monotonic();
    EXPECT_EQ(failure_of(dark), "ได้ภาพว่างจากหน้าจอ");
    EXPECT_NEAR(desktop.monotonic() - start, 4 * 0.08, 1e-9);

    sim::WindowSpec tiny;
    tiny.title = testing::kGameTitle;
    tiny.client = at(100, 100, 15, 300);
    const GameWindow narrow(desktop.add_window(tiny), testing::kGameTitle);
    desktop.activate(narrow.hwnd);
    EXPECT_EQ(failure_of(narrow), "ได้ภาพว่างจากหน้าจอ");
}

TEST_F(Capture, AClosedWindowFailsWithItsOwnError) {
    const GameWindow w = game(at(100, 100));
    desktop.close_window(w.hwnd);
    desktop.set_foreground_policy({Policy::Never, 0});
    EXPECT_THROW(grab_bgr(w), window::WindowGoneError);
}

TEST(CaptureImages, UsableMeansAtLeast16By16AndBrighterThan4) {
    EXPECT_FALSE(detail::is_usable(cv::Mat()));
    EXPECT_FALSE(detail::is_usable(cv::Mat(16, 16, CV_8UC3, cv::Scalar(4, 4, 4))));
    EXPECT_TRUE(detail::is_usable(cv::Mat(16, 16, CV_8UC3, cv::Scalar(4, 4, 5))));
    EXPECT_FALSE(detail::is_usable(cv::Mat(16, 15, CV_8UC3, cv::Scalar(200, 200, 200))));
    EXPECT_FALSE(detail::is_usable(cv::Mat(15, 16, CV_8UC3, cv::Scalar(200, 200, 200))));
}

TEST(CaptureImages, ConversionToThreeChannels) {
    const cv::Mat grey(20, 20, CV_8UC1, cv::Scalar(77));
    const cv::Mat from_grey = detail::to_bgr(grey);
    ASSERT_EQ(from_grey.channels(), 3);
    EXPECT_EQ(from_grey.at<cv::Vec3b>(3, 3), cv::Vec3b(77, 77, 77));
    const cv::Mat from_bgra = detail::to_bgr(cv::Mat(20, 20, CV_8UC4, cv::Scalar(1, 2, 3, 4)));
    EXPECT_EQ(from_bgra.at<cv::Vec3b>(0, 0), cv::Vec3b(1, 2, 3));
    EXPECT_TRUE(detail::to_bgr(cv::Mat(20, 20, CV_8UC2, cv::Scalar(9, 9))).empty());
    EXPECT_TRUE(detail::to_bgr(cv::Mat()).empty());
}

class Screenshots : public testing::DesktopTest {
protected:
    sim_test::TempFolder temp;
    fs::path folder = temp.path() / "ภาพ หน้าจอ";
    ScopedSetting<config::Setting<std::string>> setting{config::SCREENSHOT_DIR, files::to_utf8(folder)};
};

TEST_F(Screenshots, WritesUnderAThaiPathAndNamesByTheLocalTime) {
    const cv::Mat frame(20, 30, CV_8UC3, kGameColour);
    const fs::path first = save_screenshot(frame);
    const fs::path second = save_screenshot(frame);
    EXPECT_EQ(first, second);  // within one second
    EXPECT_EQ(first.parent_path(), folder);
    EXPECT_TRUE(std::regex_match(files::to_utf8(first.filename()), std::regex(R"(vo_\d{8}_\d{6}\.png)")));
    const auto back = paths::read_image(first);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->size(), frame.size());

    const fs::path named = save_screenshot(frame, "ขั้น_1.png");
    EXPECT_EQ(named, folder / files::from_utf8("ขั้น_1.png"));
    EXPECT_TRUE(fs::is_regular_file(named));
}

TEST_F(Screenshots, AnEmptyFrameIsNotWrittenButItsPathIsGiven) {
    const cv::Mat old(20, 20, CV_8UC3, kGameColour);
    const fs::path live = save_screenshot(old, "live.png");
    const auto before = files::read_all(live);
    EXPECT_EQ(save_screenshot(cv::Mat(), "live.png"), live);
    EXPECT_EQ(files::read_all(live), before);
}

}  // namespace
}  // namespace foundation::capture
