// The committed default templates are exactly what the simulated client renders today; when its
// artwork changes, the templates must be rendered again (target render_default_templates).
#include <filesystem>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include "os/system.h"
#include "sim/game_client_templates.h"

namespace {

TEST(ClientTemplates, CommittedFilesMatchAFreshRendering) {
    // The build copies the committed folder beside the program, where the program reads it.
    std::filesystem::path folder = std::filesystem::path(os::get_module_file_name()).parent_path() / "templates";
    auto fresh = sim::render_default_templates();
    ASSERT_EQ(fresh.size(), 16u + 11u);
    for (const sim::TemplateImage& t : fresh) {
        cv::Mat committed = cv::imread((folder / t.path).string(), cv::IMREAD_UNCHANGED);
        ASSERT_FALSE(committed.empty()) << t.path << " is missing from " << folder;
        ASSERT_EQ(committed.size(), t.image.size()) << t.path;
        ASSERT_EQ(committed.type(), t.image.type()) << t.path;
        EXPECT_EQ(cv::norm(committed, t.image, cv::NORM_INF), 0) << t.path << " differs from the rendering";
    }
}

}  // namespace
