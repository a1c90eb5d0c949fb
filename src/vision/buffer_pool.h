// Large image buffers kept for reuse once freed. OpenCV's correlation allocates working images of
// megabytes at every call (the spectra and tiles of a whole-frame template); a fresh one costs its
// page faults and the system's zeroing again each time, a fifth of such a search.
#pragma once

namespace vision {

// From now on every cv::Mat of this process takes its buffer from the pool when one of the size is
// free, and gives it back when freed. Once per process; later calls do nothing.
void keep_large_buffers();

}  // namespace vision
