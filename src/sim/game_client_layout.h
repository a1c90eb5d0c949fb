// Where everything lies in the 1024 by 768 client area of the simulated game client: one source
// for the renderer, the reactions, the default templates and the tests.
#pragma once

#include <opencv2/core.hpp>

namespace sim::client_layout {

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;

// ---- inventory window, left ----
inline const cv::Rect kInventory{40, 160, 304, 205};
inline const cv::Rect kInventoryTitle{40, 160, 304, 13};
inline const cv::Rect kInventoryCloseX{330, 161, 14, 12};
// The title as the default template shows it: the bar and the top of the first cell row.
inline const cv::Rect kInventoryTitleTemplate{40, 160, 280, 20};
inline const cv::Point kInventoryGrid{79, 174};
inline constexpr int kCell = 32;
inline constexpr int kGridCols = 8;
inline constexpr int kGridRows = 4;
inline constexpr int kGridCells = kGridCols * kGridRows;
inline constexpr int kTabs = 4;
inline constexpr int kTabCenterX = 51;
inline constexpr int kTabCenterY[kTabs] = {195, 228, 260, 292};
// The weight read-out: scale icon, then the digits, on a light strip.
inline const cv::Rect kWeightStrip{184, 321, 136, 23};
inline const cv::Rect kWeightIcon{189, 324, 16, 16};
inline const cv::Point kWeightDigits{232, 329};
// The used-slots read-out below it.
inline const cv::Rect kSlotsReadout{44, 344, 68, 17};
inline const cv::Point kSlotsDigits{50, 349};

inline cv::Rect inventory_cell(int index) {
    return {kInventoryGrid.x + kCell * (index % kGridCols), kInventoryGrid.y + kCell * (index / kGridCols), kCell,
            kCell};
}
inline cv::Rect inventory_tab(int tab) { return {kInventory.x, kTabCenterY[tab] - 15, 28, 30}; }

// ---- Kafra storage window, right ----
inline const cv::Rect kStorage{620, 120, 280, 444};
inline const cv::Rect kStorageTitle{620, 120, 280, 22};
inline const cv::Rect kStorageCloseX{884, 122, 14, 18};
inline const cv::Rect kStorageTitleTemplate{628, 120, 96, 22};
inline constexpr int kStorageListTop = 144;
inline constexpr int kStorageRowHeight = 32;
inline constexpr int kStorageVisibleRows = 12;
inline constexpr int kStoragePictureX = 679;  // left edge of the item pictures
inline const cv::Rect kStorageCloseButton{832, 540, 44, 22};

inline cv::Rect storage_row(int visible_row) {
    return {kStorage.x + 1, kStorageListTop + kStorageRowHeight * visible_row, kStorage.width - 2, kStorageRowHeight};
}
inline cv::Rect storage_picture(int visible_row) {
    return {kStoragePictureX, kStorageListTop + kStorageRowHeight * visible_row + 4, 24, 24};
}

// ---- the Kafra staff's notice, over the left part of the storage window ----
inline const cv::Rect kKafraNotice{360, 292, 300, 124};
inline const cv::Rect kKafraNoticeClose{616, 391, 44, 22};

// ---- storage-selection dialog ----
inline const cv::Rect kStorageSelect{362, 250, 300, 160};
inline const cv::Rect kSelectPortrait{372, 280, 56, 84};
inline const cv::Rect kSelectOption[2] = {{442, 287, 200, 22}, {442, 316, 200, 22}};
inline const cv::Rect kSelectOk{549, 379, 46, 20};
inline const cv::Rect kSelectCancel{600, 379, 46, 20};

// ---- quantity dialog ----
inline const cv::Rect kQuantity{380, 240, 220, 100};
inline const cv::Rect kQuantityField{400, 282, 180, 22};
inline const cv::Rect kQuantityOk{430, 312, 50, 20};
inline const cv::Rect kQuantityCancel{490, 312, 50, 20};
// The default template holds both buttons; its top-left corner lies just up and left of OK.
inline const cv::Rect kQuantityButtonsTemplate{428, 310, 114, 24};
// The same dialog in the look of a game message box: grey buttons at its lower right.
inline const cv::Rect kQuantityBoxOk{516, 308, 70, 24};
inline const cv::Rect kQuantityBoxCancel{440, 308, 70, 24};

// ---- a game message box, of any size: its header and OK button follow from its rectangle ----
inline cv::Rect notice_header(const cv::Rect& box) { return {box.x, box.y, box.width, 30}; }
inline cv::Rect notice_ok(const cv::Rect& box) { return {box.br().x - 120, box.br().y - 34, 70, 24}; }
inline const cv::Rect kNotice{352, 300, 320, 130};
inline const cv::Rect kNoticeHeader = notice_header(kNotice);
inline const cv::Rect kNoticeOk = notice_ok(kNotice);

// ---- chat, bottom left ----
inline const cv::Rect kChatLog{8, 548, 392, 180};
inline const cv::Rect kChatLogTitle{8, 548, 392, 16};
inline const cv::Rect kChatLogTemplate{8, 548, 140, 16};
inline const cv::Rect kChatToggle{8, 734, 24, 24};
inline const cv::Rect kChatInput{38, 734, 362, 24};
inline const cv::Rect kChatInputTemplate{38, 734, 100, 24};

// ---- the heads-up display ----
inline const cv::Rect kStatus{8, 8, 220, 56};
inline const cv::Rect kMinimap{884, 8, 132, 68};
inline const cv::Rect kAutoAttack{956, 82, 48, 48};
inline const cv::Rect kHotbar{470, 724, 360, 36};

}  // namespace sim::client_layout
