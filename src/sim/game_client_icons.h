// Pictures of the simulated game client's own artwork: item icons, tab icons, the heads-up
// display's buttons, the portrait and the cursor.
#pragma once

#include <opencv2/core.hpp>

#include "sim/game_client_items.h"

namespace sim::art {

inline constexpr int kItemIconSize = 24;
void item_icon(cv::Mat& img, cv::Point top_left, ItemKind kind);
// A 16 by 16 tab icon: in colour when selected, in grey otherwise.
void tab_icon(cv::Mat& img, cv::Point centre, int tab, bool selected);
// The auto-battle button on its plate: cyan while on, red while off.
void auto_attack_button(cv::Mat& img, const cv::Rect& plate, bool on);
// The chat's toggle button: four bars while the chat is open, a cross while it is closed.
void chat_toggle(cv::Mat& img, const cv::Rect& r, bool open);
void scale_icon(cv::Mat& img, const cv::Rect& r);
// The Kafra employee's portrait in the storage-selection dialog.
void kafra_portrait(cv::Mat& img, const cv::Rect& r);
// The game's own mouse cursor, an arrow whose tip is the pointed pixel.
void cursor(cv::Mat& img, cv::Point tip);

}  // namespace sim::art
