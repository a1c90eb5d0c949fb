// Image files read and written through in-memory encoding, under any path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <opencv2/imgcodecs.hpp>

#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "../support/scoped_env.h"

namespace foundation::paths {
namespace {

namespace fs = std::filesystem;

class Images : public ::testing::Test {
protected:
    Images() { fs::create_directories(root); }

    const cv::Mat image{12, 10, CV_8UC3, cv::Scalar(10, 20, 30)};
    sim_test::TempFolder temp;
    fs::path root = temp.path() / "แม่แบบ ของฉัน";
};

TEST_F(Images, RoundTripUnderAThaiPathInColourAndGrey) {
    const fs::path file = root / "ภาพ.png";
    ASSERT_TRUE(write_image(file, image));
    const auto colour = read_image(file);
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(colour->type(), CV_8UC3);
    EXPECT_EQ(colour->at<cv::Vec3b>(5, 5), cv::Vec3b(10, 20, 30));
    const auto grey = read_image(file, cv::IMREAD_GRAYSCALE);
    ASSERT_TRUE(grey.has_value());
    EXPECT_EQ(grey->channels(), 1);
    fs::remove(install_root() / "user_templates" / "ภาพ.png");
}

TEST_F(Images, MissingEmptyAndUndecodableFilesReadAsNone) {
    files::write_all(root / "empty.png", {});
    files::write_all(root / "text.png", files::Bytes{'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(read_image(root / "missing.png").has_value());
    EXPECT_FALSE(read_image(root / "empty.png").has_value());
    EXPECT_FALSE(read_image(root / "text.png").has_value());
    EXPECT_FALSE(read_image(root).has_value());
}

TEST_F(Images, ANameWithoutSuffixGetsPngDataAndNewFoldersAreMade) {
    const fs::path file = root / "deeper" / "still" / "weight";
    ASSERT_TRUE(write_image(file, image));
    const auto bytes = files::read_all(file);
    ASSERT_TRUE(bytes && bytes->size() > 8);
    EXPECT_EQ(std::string(bytes->begin() + 1, bytes->begin() + 4), "PNG");
    fs::remove(install_root() / "user_templates" / "weight");
}

TEST_F(Images, ATemplateIsMirroredBesideTheProgramButNeverOntoItself) {
    const std::string name = "foundation_images_test_mirror.png";
    const fs::path beside = install_root() / "user_templates" / name;
    ASSERT_TRUE(write_image(root / name, image));
    EXPECT_EQ(files::read_all(beside), files::read_all(root / name));
    fs::remove(beside);

    ASSERT_TRUE(write_image(beside, image));
    EXPECT_TRUE(fs::is_regular_file(beside));
    for (const auto& entry : fs::directory_iterator(beside.parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(name + ".")) << "a temporary file stayed";
    fs::remove(beside);
}

TEST_F(Images, AnUnknownSuffixIsAnError) {
    EXPECT_THROW(write_image(root / "image.nosuchformat", image), cv::Exception);
    EXPECT_FALSE(fs::exists(root / "image.nosuchformat"));
}

}  // namespace
}  // namespace foundation::paths
