// The pool behind every cv::Mat once a search has run: a large buffer freed is the next one of its
// size class, small ones and the caller's own memory are left alone.
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include "vision/buffer_pool.h"

namespace {

TEST(BufferPool, LargeBuffersComeBackByTheirSizeClass) {
    vision::keep_large_buffers();
    const uchar* first = nullptr;
    {
        cv::Mat spectrum(720, 1024, CV_32F);
        first = spectrum.data;
    }
    cv::Mat a_few_rows_less(712, 1024, CV_32F);  // the same eighth of 2 MiB above 2.75 MiB
    EXPECT_EQ(a_few_rows_less.data, first);
    cv::Mat another(720, 1024, CV_32F);  // the one spare is taken
    EXPECT_NE(another.data, first);

    std::vector<uchar> own(512 * 1024, 7);
    {
        const cv::Mat over_own(512, 1024, CV_8U, own.data());
        cv::Mat copy = over_own.clone();
        EXPECT_EQ(copy.at<uchar>(511, 1023), 7);
    }
    EXPECT_EQ(own.back(), 7);  // the caller's memory is neither freed nor pooled
}

}  // namespace
