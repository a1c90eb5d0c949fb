// Where the Kafra storage window and the inventory window stand, kept apart from each other.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The boxes overlap or come closer than `pad` on both axes; false when either is missing.
bool boxes_overlap(const std::optional<Box>& a, const std::optional<Box>& b, int pad = 8);

// The inventory box is the storage title or sits on the storage window.
bool inventory_matches_kafra(const std::optional<Box>& inv_box, const std::optional<Box>& kafra_box);

// The hit rejected as "kafra-title" (with a progress line) when it lies on the storage window.
Hit _reject_kafra_inventory(const Hit& hit, const std::optional<Box>& kafra_box);

// The storage title: template, weak template match, then the white panel.
Hit find_kafra_storage(const cv::Mat& frame, bool bundled = false);

// The storage title's box, also from a raw match of score 0.7 that its position gates refused.
std::optional<Box> kafra_title_box(const cv::Mat& frame, bool bundled = false);

// The inventory title: template, weak match, default template, white panel; never the storage.
Hit find_withdraw_inventory(const cv::Mat& frame, bool bundled = false);

// The storage title band widened to the window's white list band.
Box expand_storage_panel(const cv::Mat& frame, const Box& title_box);

}  // namespace vision
