#include "vision/one_thread.h"

#include <opencv2/core/utility.hpp>

namespace vision {

void recognise_on_one_thread() { cv::setNumThreads(1); }

}  // namespace vision
