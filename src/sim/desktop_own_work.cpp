// The processor time of the desktop's own work, kept apart so that a benchmark can tell the tool's
// own time from the stand-in's.
#include <time.h>

#include "sim/desktop_impl.h"

namespace sim {
namespace {

// The whole process's: the image library hands parts of the desktop's drawing to its workers.
double process_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

OwnWork::OwnWork(Desktop::Impl& desk) : desk_(desk) {
    if (desk_.own_depth++ == 0) start_ = process_seconds();
}

OwnWork::~OwnWork() {
    if (--desk_.own_depth == 0) desk_.own_seconds += process_seconds() - start_;
}

double Desktop::own_processor_seconds() const {
    std::lock_guard g(impl_->m);
    return impl_->own_seconds;
}

}  // namespace sim
