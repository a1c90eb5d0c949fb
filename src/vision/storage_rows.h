// The Kafra storage list: one click point per row on the column of item pictures, and its boxes.
#pragma once

#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

struct RowPoint {
    int index = 0;
    int cx = 0;
    int cy = 0;
    Box box;  // 20 by 20, centred on the point

    ordered_json to_json() const;
};

// The click points of the first `rows` rows below the storage title; writes one progress line.
std::vector<RowPoint> storage_row_points(const cv::Mat& frame, const Box& title_box, int rows = 7);

// The picture column's centre x: the strip position whose first three row tiles look most like pictures.
int _storage_icon_column(const cv::Mat& frame, const Box& bar, int first_cy, int row_h);

// How much the tile at (x, y) looks like a picture: textured or colourful; 0 for text and background.
double _tile_icon_score(const cv::Mat& frame, int x, int y, int cell = 28);

// The picture column from one band below the bar.
int _storage_icon_cx(const cv::Mat& frame, const Box& bar);

// A search box covering the list.
Box storage_list_box(const cv::Mat& frame, const Box& title_box);

// One stored item's picture inside the list of a storage window in view.
Hit find_storage_potion(const cv::Mat& frame);

// The whole window body, by its template when there is one, else the title's width and a fixed height.
Box storage_panel_box(const cv::Mat& frame, const Box& title_box);

}  // namespace vision
