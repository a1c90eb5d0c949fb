// Normalised correlation of templates over parts of one grey image, for several template sizes.
#pragma once

#include <memory>

#include <opencv2/core.hpp>

namespace vision {

// OpenCV's TM_CCOEFF_NORMED, computed as its own matchTemplate computes it: the cross-correlation,
// then normalisation by window sums taken from integral images. The integrals are made once for
// the whole image and serve every template and every part of it, where matchTemplate remakes them
// at each call; on a whole frame they are more than half of the work of one scale. Window sums of
// 8-bit samples are whole numbers, exact in double precision, so a part's windows read from the
// whole image's integrals are the very values the library computes for that part alone.
class CorrelationArea {
public:
    // `grey`: 8-bit, one channel; kept by reference count, never changed. The integrals are made
    // at the first need, once, by whichever thread needs them first.
    explicit CorrelationArea(const cv::Mat& grey);

    // The part `rect` of this area (inside it), sharing its integrals.
    CorrelationArea part(const cv::Rect& rect) const;

    // Makes the integrals now unless they are made; threads that ask meanwhile wait for them.
    void make_sums() const;

    // The score map of an 8-bit grey template smaller than the area in both directions, written
    // into `result` (its buffer is kept when it has the map's size and type already).
    void scores(const cv::Mat& templ, cv::Mat& result) const;

private:
    struct Sums;
    CorrelationArea(std::shared_ptr<Sums> sums, const cv::Rect& rect);

    std::shared_ptr<Sums> sums_;
    cv::Rect rect_;  // in the whole image
};

}  // namespace vision
