// The matcher: errors as hits, regions, minimum sizes, the scale choice and fresh template files.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "fixtures.h"
#include "vision/events.h"
#include "vision/matcher.h"

namespace {

namespace fs = std::filesystem;
using namespace vision;
using vision_test::game_frame;
using vision_test::plain;
using vision_test::paste;
using vision_test::texture;

class MatcherTest : public ::testing::Test {
protected:
    vision_test::UserTemplates folder;
    fs::path file(const std::string& name, const cv::Mat& image) { return folder.add(name, image); }
};

TEST_F(MatcherTest, AnswersEveryFaultWithAnErrorHit) {
    const fs::path good = file("good.png", texture(30, 20, 1));
    const fs::path broken = folder.root() / "user_templates" / "broken.png";
    std::ofstream(broken) << "not an image";
    cv::Mat deep(100, 100, CV_16UC3, cv::Scalar::all(1000));
    struct Case {
        const char* what;
        cv::Mat frame;
        fs::path path;
        std::optional<std::string> region;
        std::string error;
    };
    const Case cases[] = {
        {"empty frame", cv::Mat(), good, std::nullopt, "ภาพว่าง"},
        {"16-bit frame", deep, good, std::nullopt, "ภาพว่าง"},
        {"missing file", plain(64, 64, cv::Scalar::all(9)), folder.root() / "nope.png", std::nullopt, "ไม่มีไฟล์เทมเพลต nope.png"},
        {"undecodable file", plain(64, 64, cv::Scalar::all(9)), broken, std::nullopt, "อ่านเทมเพลต broken.png ไม่ได้"},
        {"region without pixels", cv::Mat(2, 1, CV_8UC3, cv::Scalar::all(9)), good, "left", "พื้นที่ค้นหาว่าง"},
    };
    for (const Case& c : cases) {
        const Hit hit = match_template(c.frame, c.path, 0.5, c.region);
        EXPECT_EQ(hit.error, c.error) << c.what;
        EXPECT_FALSE(hit.found) << c.what;
        EXPECT_EQ(hit.score, 0.0) << c.what;
        EXPECT_FALSE(hit.box) << c.what;
        EXPECT_FALSE(hit.template_name) << c.what;
        EXPECT_EQ(hit.method, "template") << c.what;
    }
}

TEST_F(MatcherTest, FindsTheTemplateOnGreyAndBgraFramesToo) {
    const cv::Mat patch = texture(40, 24, 2);
    cv::Mat frame = plain(400, 300, cv::Scalar(50, 60, 70));
    paste(frame, patch, 300, 200);
    cv::Mat grey, bgra;
    cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    cv::cvtColor(frame, bgra, cv::COLOR_BGR2BGRA);
    const fs::path path = file("patch.png", patch);
    for (const cv::Mat& image : {frame, grey, bgra}) {
        const Hit hit = match_template(image, path, 0.9);
        EXPECT_TRUE(hit.found);
        EXPECT_EQ(hit.box, (Box{300, 200, 40, 24}));
        EXPECT_EQ(hit.template_name, "patch.png");
        EXPECT_FALSE(hit.error);
    }
}

TEST_F(MatcherTest, RegionOffsetsCarryPositionsBackIntoTheFrame) {
    const cv::Mat patch = texture(30, 30, 3);
    cv::Mat frame = game_frame();
    paste(frame, patch, 573, 20);
    const Hit hit = match_template(frame, file("corner.png", patch), 0.9, "top-right");
    EXPECT_TRUE(hit.found);
    EXPECT_EQ(hit.box, (Box{573, 20, 30, 30}));
    // Outside its region the patch is not seen at all.
    EXPECT_FALSE(match_template(frame, file("corner.png", patch), 0.9, "bottom-left").found);
}

TEST_F(MatcherTest, RegionTableOnAFullFrame) {
    struct Case {
        std::optional<std::string> region;
        cv::Rect rect;
    };
    const Case cases[] = {
        {"bottom", {0, 537, 1024, 231}},       {"bottom-left", {0, 537, 460, 231}}, {"left", {0, 0, 512, 768}},
        {"center", {102, 153, 614, 423}},      {"mid-right", {286, 0, 738, 768}},  {"top-right", {563, 0, 461, 322}},
        {"chat-bar", {0, 629, 409, 139}},      {std::nullopt, {0, 0, 1024, 768}},  {"Center", {0, 0, 1024, 768}},
    };
    for (const Case& c : cases) EXPECT_EQ(region_rect(c.region, 1024, 768), c.rect) << c.region.value_or("none");
}

TEST_F(MatcherTest, ScalesBelowTheMinimumSizeAreNeverTried) {
    // Only a copy at scale 0.7 (21 by 14) is in the frame; a 24-wide minimum keeps that scale out.
    const cv::Mat patch = texture(30, 20, 4);
    cv::Mat small;
    cv::resize(patch, small, cv::Size(21, 14), 0, 0, cv::INTER_AREA);
    cv::Mat frame = plain(320, 240, cv::Scalar(50, 60, 70));
    paste(frame, small, 200, 150);
    const fs::path path = file("small.png", patch);
    EXPECT_EQ(match_template(frame, path, 0.9, std::nullopt, 20, 12).box, (Box{200, 150, 21, 14}));
    const Hit strict = match_template(frame, path, 0.9, std::nullopt, 24, 12);
    ASSERT_TRUE(strict.box);
    EXPECT_NE(strict.box->w, 21);
    EXPECT_FALSE(strict.found);
}

TEST_F(MatcherTest, TemplateAsLargeAsTheAreaGivesAPlainMiss) {
    const Hit hit = match_template(texture(40, 30, 5), file("big.png", texture(40, 30, 5)), 0.5, std::nullopt, 1, 1, kOwnSizeOnly);
    EXPECT_FALSE(hit.found);
    EXPECT_FALSE(hit.box);
    EXPECT_FALSE(hit.error);
    EXPECT_EQ(hit.template_name, "big.png");
}

TEST_F(MatcherTest, ScaleOneKeptUnlessAnotherBeatsItByEightHundredths) {
    const Box at_one{10, 10, 30, 20}, at_other{50, 50, 33, 22};
    struct Case {
        double one, other, min_score;
        std::optional<Box> chosen;
    };
    const Case cases[] = {
        {0.80, 0.86, 0.78, at_one},    // 1.0 kept
        {0.80, 0.90, 0.78, at_other},  // beaten by 0.10
        {0.75, 0.76, 0.78, at_other},  // 1.0 below its minimum does not compete
        {0.00, -0.2, 0.78, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto chosen = choose_scale({{1.0, c.one, at_one}, {1.1, c.other, at_other}}, c.min_score);
        EXPECT_EQ(chosen ? std::optional<Box>(chosen->box) : std::nullopt, c.chosen) << c.one << " vs " << c.other;
    }
    // Equal scores: the earlier scale stays.
    EXPECT_EQ(choose_scale({{0.9, 0.7, at_one}, {1.1, 0.7, at_other}}, 0.78)->box, at_one);
}

TEST_F(MatcherTest, AnotherScaleWinsWhenOnlyItFits) {
    const cv::Mat patch = texture(40, 20, 6);
    cv::Mat large;
    cv::resize(patch, large, cv::Size(48, 24), 0, 0, cv::INTER_AREA);
    cv::Mat frame = plain(320, 240, cv::Scalar(50, 60, 70));
    paste(frame, large, 200, 150);
    const Hit hit = match_template(frame, file("grown.png", patch), 0.8);
    EXPECT_TRUE(hit.found);
    EXPECT_EQ(hit.box, (Box{200, 150, 48, 24}));
}

TEST_F(MatcherTest, BestPositionBelowTheMinimumKeepsItsBox) {
    const cv::Mat patch = texture(30, 20, 7);
    cv::Mat frame = plain(320, 240, cv::Scalar(50, 60, 70));
    paste(frame, patch, 100, 100);
    const Hit hit = match_template(frame, file("p.png", patch), 1.5);
    EXPECT_FALSE(hit.found);
    EXPECT_EQ(hit.box, (Box{100, 100, 30, 20}));
    EXPECT_EQ(hit.score, 1.0);
}

TEST_F(MatcherTest, ATemplateRewrittenWhileRunningIsUsedFromTheNextSearch) {
    const cv::Mat first = texture(30, 20, 8), second = texture(30, 20, 9);
    cv::Mat frame = plain(320, 240, cv::Scalar(50, 60, 70));
    paste(frame, first, 100, 100);
    paste(frame, second, 250, 200);
    const fs::path path = file("taught.png", first);
    EXPECT_EQ(match_template(frame, path, 0.9).box, (Box{100, 100, 30, 20}));
    vision_test::write_png(path, second);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    EXPECT_EQ(match_template(frame, path, 0.9).box, (Box{250, 200, 30, 20}));
    fs::remove(path);
    EXPECT_EQ(match_template(frame, path, 0.9).error, "ไม่มีไฟล์เทมเพลต taught.png");
}

}  // namespace
