// The memo of recent template searches, compared byte for byte.
#include "vision/search_memo.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <mutex>

namespace vision {

namespace {

// A whole frame's grey area is 0.8 MB: room for every search of a few frames.
constexpr std::size_t kMemoBytes = 48u << 20;

struct Kept {
    ScaleSearch search;  // holds the template, so its address stays this template's while kept
    cv::Mat pixels;      // continuous copy of the area
    std::optional<ScaleCandidate> chosen;
};

std::mutex memo_lock;
std::list<Kept> memo;  // most recently used first
std::size_t memo_bytes = 0;

bool same_trials(const std::vector<ScaleTrial>& a, const std::vector<ScaleTrial>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ScaleTrial& x, const ScaleTrial& y) { return x.scale == y.scale && x.size == y.size; });
}

// The same template (the same decoded image), area, threshold and sizes.
bool same_search(const ScaleSearch& a, const ScaleSearch& b) {
    return a.templ.data == b.templ.data && a.templ.size() == b.templ.size() && a.area == b.area &&
           a.min_score == b.min_score && same_trials(a.trials, b.trials);
}

bool same_pixels(const cv::Mat& kept, const cv::Mat& pixels) {
    if (kept.size() != pixels.size() || kept.type() != pixels.type()) return false;
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.cols) * pixels.elemSize();
    for (int r = 0; r < pixels.rows; ++r)
        if (std::memcmp(kept.ptr(r), pixels.ptr(r), row_bytes) != 0) return false;
    return true;
}

std::size_t bytes_of(const Kept& kept) { return kept.pixels.total() * kept.pixels.elemSize(); }

std::list<Kept>::iterator find_kept(const ScaleSearch& search) {
    return std::find_if(memo.begin(), memo.end(), [&](const Kept& kept) { return same_search(kept.search, search); });
}

}  // namespace

std::optional<std::optional<ScaleCandidate>> recall_search(const ScaleSearch& search, const cv::Mat& pixels) {
    const std::lock_guard lock(memo_lock);
    const auto kept = find_kept(search);
    if (kept == memo.end() || !same_pixels(kept->pixels, pixels)) return std::nullopt;
    memo.splice(memo.begin(), memo, kept);
    return kept->chosen;
}

void remember_search(const ScaleSearch& search, const cv::Mat& pixels, const std::optional<ScaleCandidate>& chosen) {
    Kept fresh{search, pixels.clone(), chosen};
    const std::lock_guard lock(memo_lock);
    if (const auto kept = find_kept(search); kept != memo.end()) {
        memo_bytes -= bytes_of(*kept);
        memo.erase(kept);
    }
    memo_bytes += bytes_of(fresh);
    memo.push_front(std::move(fresh));
    while (memo_bytes > kMemoBytes && memo.size() > 1) {
        memo_bytes -= bytes_of(memo.back());
        memo.pop_back();
    }
}

void forget_searches() {
    const std::lock_guard lock(memo_lock);
    memo.clear();
    memo_bytes = 0;
}

}  // namespace vision
