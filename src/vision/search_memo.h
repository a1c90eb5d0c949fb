// The answers of recent template searches, kept with the grey pixels they were made on: a search
// of the same template at the same sizes over an area whose pixels are the same gives the same
// answer, so a frame searched again, or a wait's next frame that did not change there, costs a
// comparison instead of the correlations.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/search_queue.h"

namespace vision {

// The chosen candidate (none: nothing scored above 0) of a search made over these pixels before;
// nothing when no such search is kept. `pixels`: the search's area of the grey image.
std::optional<std::optional<ScaleCandidate>> recall_search(const ScaleSearch& search, const cv::Mat& pixels);

// Keeps the choice of a search made over `pixels` (copied), in place of any kept for the same
// search; the least recently used answers go when they hold too many pixels.
void remember_search(const ScaleSearch& search, const cv::Mat& pixels, const std::optional<ScaleCandidate>& chosen);

// Drops every kept answer: the next searches are made afresh (for tests of the searches themselves).
void forget_searches();

}  // namespace vision
