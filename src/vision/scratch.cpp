// Per-thread spare buffers for the template searches.
#include "vision/scratch.h"

#include <algorithm>
#include <vector>

namespace vision {

namespace {

// A thread keeps a few: one score map per search it runs, and a caller's grey image and sums.
constexpr std::size_t kSparesPerThread = 4;

std::vector<cv::Mat>& spares() {
    thread_local std::vector<cv::Mat> kept;
    return kept;
}

std::size_t bytes_of(const cv::Mat& buffer) { return buffer.total() * buffer.elemSize(); }

}  // namespace

ScratchBuffer::ScratchBuffer(std::size_t bytes) : owner_(std::this_thread::get_id()) {
    std::vector<cv::Mat>& kept = spares();
    // The smallest spare that is large enough; else the largest, grown.
    const auto better = [bytes](const cv::Mat& a, const cv::Mat& b) {
        const bool a_fits = bytes_of(a) >= bytes, b_fits = bytes_of(b) >= bytes;
        if (a_fits != b_fits) return a_fits;
        return a_fits ? bytes_of(a) < bytes_of(b) : bytes_of(a) > bytes_of(b);
    };
    const auto chosen = std::min_element(kept.begin(), kept.end(), better);
    if (chosen != kept.end()) {
        buffer_ = *chosen;
        kept.erase(chosen);
    }
    if (bytes_of(buffer_) < bytes) buffer_.create(1, static_cast<int>(std::max<std::size_t>(bytes, 1)), CV_8U);
}

ScratchBuffer::~ScratchBuffer() {
    if (std::this_thread::get_id() != owner_) return;
    std::vector<cv::Mat>& kept = spares();
    if (kept.size() < kSparesPerThread) kept.push_back(buffer_);
}

cv::Mat ScratchBuffer::image(int rows, int cols, int type) {
    CV_Assert(static_cast<std::size_t>(rows) * cols * CV_ELEM_SIZE(type) <= bytes_of(buffer_));
    return cv::Mat(rows, cols, type, buffer_.data);
}

}  // namespace vision
