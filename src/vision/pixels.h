// Frame checks and pixel arithmetic shared by the recognisers, so that no odd image reaches OpenCV.
#pragma once

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The image as 8-bit BGR: itself, converted from grey or BGRA, or empty for anything else
// (another depth, more dimensions, no pixels).
cv::Mat as_bgr(const cv::Mat& image);

// The part of the rectangle columns [x0, x1) by rows [y0, y1) that lies inside the image: a view,
// empty when they do not meet.
cv::Mat cut(const cv::Mat& image, long long x0, long long y0, long long x1, long long y1);
// The same part as a copy that outlives the image.
cv::Mat cut_copy(const cv::Mat& image, long long x0, long long y0, long long x1, long long y1);
// The pixels under a box, cut to the image: a view.
cv::Mat cut_box(const cv::Mat& image, const Box& box);

// int(length * fraction): the product in double precision, truncated toward zero.
int scaled(double length, double fraction);
// v // 2, rounding toward minus infinity.
int floor_half(int v);

// Population standard deviation of every sample of every channel taken together.
double sample_std(const cv::Mat& image);
// Mean HSV saturation (0 to 255) of an 8-bit BGR image; 0 without pixels.
double mean_saturation(const cv::Mat& bgr);
// The most common colour of an 8-bit BGR image: the mean of its pixels in the most populous cube
// of 8 levels a side; black without pixels.
cv::Vec3b dominant_colour(const cv::Mat& bgr);
// What a tint added to a surface the game draws grey: the colour's offset from its own grey level,
// per channel; nothing when the colour reads grey (mean saturation 12 or less, as an empty cell).
cv::Scalar tint_cast(const cv::Vec3b& surface);
// The image with the cast taken off every pixel, saturating; the image itself without a cast.
cv::Mat without_cast(const cv::Mat& bgr, const cv::Scalar& cast);
// Mean over all samples of |a - b|; the caller makes sure both have the same shape.
double mean_abs_diff(const cv::Mat& a, const cv::Mat& b);
// The same with every sample that moved by `floor` levels or less counted as unmoved.
double mean_abs_diff_above(const cv::Mat& a, const cv::Mat& b, int floor);
// A read-out's sample that moved by no more grey levels than this was not redrawn: capture noise
// moves every sample a little from frame to frame, a digit drawn anew moves its pixels by far more.
inline constexpr int kReadoutNoise = 24;
// Same rows, columns and channels.
bool same_shape(const cv::Mat& a, const cv::Mat& b);
// Two BGR pixels whose every channel differs by at most `tolerance` grey levels.
bool similar(const cv::Vec3b& a, const cv::Vec3b& b, int tolerance);

}  // namespace vision
