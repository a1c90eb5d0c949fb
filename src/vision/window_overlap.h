// The storage and the inventory window standing over each other: the inventory's whole window from
// its title, the storage's, a point that raises the storage without touching anything else, and a
// drop point on the part of the inventory that the raised storage leaves in view.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The inventory window as the game draws it, 304 by 205 from its title's corner.
Box inventory_window_box(const Box& title_box);

// The storage window from its title: from a little left of the title match (the title's template
// starts inside the window) to the end of its grown bar, down to its body's bottom.
Box storage_window_box(const cv::Mat& frame, const Box& title_box);

// Where a click raises the storage and does nothing else: on its title bar well clear of the close
// cross, else on its list's left margin, and never on or near the inventory window. None when no
// such part shows.
std::optional<Point> storage_raise_point(const cv::Mat& frame, const Box& storage_title, const Box& inventory_window);

// `dest` when it lies clear of the storage window, else the centre of the inventory cell nearest to
// it that does; none when the storage covers every cell. The cells are counted from the title box itself: with the storage
// in front the inventory's bar may show only in part.
std::optional<Point> drop_point_in_view(const Box& inventory_title, const Box& storage_window, const Point& dest);

}  // namespace vision
