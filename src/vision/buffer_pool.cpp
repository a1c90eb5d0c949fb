// A cv::MatAllocator that keeps freed buffers of a quarter megabyte and more, by size class.
#include "vision/buffer_pool.h"

#include <bit>
#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

#include <opencv2/core.hpp>

namespace vision {

namespace {

// Smaller buffers come from the heap without page faults.
constexpr std::size_t kPooledFrom = std::size_t{1} << 18;
// What the pool may hold at once beyond what is in use.
constexpr std::size_t kKeptAtMost = std::size_t{128} << 20;

// The bytes a buffer of `bytes` is made with: up to an eighth of its power of two more, so that
// sizes a few rows apart share their buffers.
std::size_t size_class(std::size_t bytes) {
    const std::size_t step = std::bit_floor(bytes) / 8;
    return (bytes + step - 1) / step * step;
}

class BufferPool final : public cv::MatAllocator {
public:
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, std::size_t* step, cv::AccessFlag,
                           cv::UMatUsageFlags) const override {
        // Row steps from the last dimension out, as OpenCV's own allocator lays them out.
        std::size_t total = CV_ELEM_SIZE(type);
        for (int i = dims - 1; i >= 0; --i) {
            if (step) {
                if (data && step[i] != cv::Mat::AUTO_STEP) {
                    CV_Assert(total <= step[i]);
                    total = step[i];
                } else {
                    step[i] = total;
                }
            }
            total *= static_cast<std::size_t>(sizes[i]);
        }
        auto* u = new cv::UMatData(this);
        u->size = total;
        if (data) {
            u->data = u->origdata = static_cast<uchar*>(data);
            u->flags |= cv::UMatData::USER_ALLOCATED;
        } else {
            u->data = u->origdata = take(total);
        }
        return u;
    }

    bool allocate(cv::UMatData* u, cv::AccessFlag, cv::UMatUsageFlags) const override { return u != nullptr; }

    void deallocate(cv::UMatData* u) const override {
        if (!u) return;
        CV_Assert(u->urefcount == 0 && u->refcount == 0);
        if (!(u->flags & cv::UMatData::USER_ALLOCATED)) give_back(u->origdata, u->size);
        delete u;
    }

private:
    uchar* take(std::size_t bytes) const {
        if (bytes < kPooledFrom) return static_cast<uchar*>(cv::fastMalloc(bytes));
        const std::size_t made = size_class(bytes);
        {
            const std::lock_guard lock(mutex_);
            if (auto free = free_.find(made); free != free_.end() && !free->second.empty()) {
                uchar* buffer = free->second.back();
                free->second.pop_back();
                kept_ -= made;
                return buffer;
            }
        }
        return static_cast<uchar*>(cv::fastMalloc(made));
    }

    void give_back(uchar* buffer, std::size_t bytes) const {
        if (bytes >= kPooledFrom) {
            const std::size_t made = size_class(bytes);
            const std::lock_guard lock(mutex_);
            if (kept_ + made <= kKeptAtMost) {
                free_[made].push_back(buffer);
                kept_ += made;
                return;
            }
        }
        cv::fastFree(buffer);
    }

    mutable std::mutex mutex_;
    mutable std::map<std::size_t, std::vector<uchar*>> free_;  // by size class
    mutable std::size_t kept_ = 0;
};

}  // namespace

void keep_large_buffers() {
    static const bool installed = [] {
        // Never destroyed: buffers made from it may be freed during the process's exit.
        cv::Mat::setDefaultAllocator(new BufferPool);
        return true;
    }();
    (void)installed;
}

}  // namespace vision
