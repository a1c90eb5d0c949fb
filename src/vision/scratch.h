// Working buffers of the template searches, kept per thread from one search to the next: a fresh
// buffer of megabytes costs its page faults again at every search.
#pragma once

#include <cstddef>
#include <thread>

#include <opencv2/core.hpp>

namespace vision {

// A buffer of at least the bytes asked, taken from this thread's spares (or made), and given back
// to them when the lease ends on the same thread.
class ScratchBuffer {
public:
    explicit ScratchBuffer(std::size_t bytes);
    ~ScratchBuffer();
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;

    // A continuous image of that shape over the buffer; valid while the lease lasts. OpenCV keeps
    // writing into it when it is passed as an output of exactly that shape.
    cv::Mat image(int rows, int cols, int type);

private:
    cv::Mat buffer_;
    std::thread::id owner_;
};

}  // namespace vision
