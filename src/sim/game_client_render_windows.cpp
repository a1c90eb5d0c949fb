// The simulated game client's windows: inventory, Kafra storage, the Kafra staff's notice, the
// storage-selection dialog, the quantity dialog and the game's message box.
#include <algorithm>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "sim/game_client_art.h"
#include "sim/game_client_icons.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_render.h"

namespace sim::render {
namespace L = client_layout;
namespace {

cv::Rect grown(const cv::Rect& r, int by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

std::string with_commas(int n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void window_frame(cv::Mat& img, const cv::Rect& r, const cv::Scalar& face) {
    art::fill(img, r, face);
    art::outline(img, grown(r, 1), art::kBorder);
}

// A parchment dialog under a coloured bar that carries its title.
void dialog_frame(cv::Mat& img, const cv::Rect& d, const std::string& title, int bar_height) {
    window_frame(img, d, art::kParchment);
    art::fill(img, {d.x, d.y, d.width, bar_height}, {64, 104, 150});
    art::text(img, title, {d.x + 8, d.y + bar_height - 5}, 0.42, art::kWhite);
}

void tabs(const ClientState& s, cv::Mat& img) {
    for (int t = 0; t < L::kTabs; ++t) {
        bool selected = t == s.inventory_tab;
        cv::Rect tab = L::inventory_tab(t);
        art::fill(img, tab, selected ? art::kPanel : cv::Scalar(190, 186, 180));
        art::outline(img, tab, {150, 140, 130});
        art::tab_icon(img, {L::kTabCenterX, L::kTabCenterY[t]}, t, selected && !s.quirks.colourless_tabs);
    }
}

void cells(const ClientState& s, cv::Mat& img) {
    const auto& items = s.inventory[s.inventory_tab];
    for (int i = 0; i < L::kGridCells; ++i) {
        cv::Rect cell = L::inventory_cell(i);
        art::fill(img, cell, {204, 204, 204});
        art::outline(img, cell, {180, 180, 180});
        if (i >= static_cast<int>(items.size())) continue;
        art::item_icon(img, cell.tl() + cv::Point(4, 6), items[i].kind);
        std::string count = std::to_string(items[i].count);
        art::text(img, count, {cell.x + 30 - art::text_width(count, 0.3), cell.y + 30}, 0.3, {30, 30, 30});
    }
}

void read_outs(const ClientState& s, cv::Mat& img) {
    art::fill(img, L::kWeightStrip, {234, 236, 236});
    art::outline(img, L::kWeightStrip, {186, 182, 178});
    art::scale_icon(img, L::kWeightIcon);
    std::string weight = std::to_string(s.weight) + "/" + std::to_string(s.weight_max);
    if (!s.quirks.weight_digits_hidden) art::pixel_digits(img, L::kWeightDigits, weight, {52, 52, 52});
    art::fill(img, L::kSlotsReadout, {234, 236, 236});
    art::outline(img, L::kSlotsReadout, {186, 182, 178});
    int used = static_cast<int>(s.inventory[0].size() + s.inventory[1].size() + s.inventory[2].size() +
                                s.inventory[3].size());
    art::pixel_digits(img, L::kSlotsDigits, std::to_string(used) + "/100", {52, 52, 52});
    art::text(img, "Zeny 1,284,550", {L::kInventory.x + 8, L::kWeightStrip.y + 16}, 0.34, art::kInk);
}

// Wraps the message into at most two lines that fit the box above its button.
void notice_text(cv::Mat& img, const std::string& message, cv::Point origin, int width) {
    const std::size_t line_chars = static_cast<std::size_t>(std::max(8, (width - 32) / 9));
    std::vector<std::string> lines(1);
    std::string word;
    for (std::size_t i = 0; i <= message.size(); ++i) {
        if (i < message.size() && message[i] != ' ') {
            word += message[i];
            continue;
        }
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > line_chars) lines.emplace_back();
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        word.clear();
    }
    for (std::size_t k = 0; k < std::min<std::size_t>(2, lines.size()); ++k)
        art::text(img, lines[k].substr(0, line_chars), origin + cv::Point(0, 22 * static_cast<int>(k)), 0.45,
                  {40, 40, 40});
}

}  // namespace

void inventory_window(const ClientState& s, cv::Mat& img) {
    window_frame(img, L::kInventory, art::kPanel);
    art::title_bar(img, L::kInventoryTitle, "Inventory", L::kInventoryCloseX);
    tabs(s, img);
    cells(s, img);
    read_outs(s, img);
}

void storage_window(const ClientState& s, cv::Mat& img) {
    window_frame(img, L::kStorage, art::kPanel);
    art::title_bar(img, L::kStorageTitle, "", L::kStorageCloseX);
    std::vector<cv::Point> emblem{{638, 123}, {646, 131}, {638, 139}, {630, 131}};
    cv::fillConvexPoly(img, emblem, {60, 60, 200}, cv::LINE_AA);
    art::text(img, "K", {634, 136}, 0.36, art::kWhite);
    // The title stays within its template, so that the rest of the bar reads as one light band.
    art::text(img, "Storage", {652, 136}, 0.48, art::kInk);
    for (int k = 0; k < L::kStorageVisibleRows; ++k) {
        cv::Rect row = L::storage_row(k);
        art::fill(img, {row.x, row.y, row.width, 1}, {222, 220, 216});
        std::size_t index = static_cast<std::size_t>(s.storage_scroll + k);
        if (index >= s.storage.size()) continue;
        const ItemStack& item = s.storage[index];
        cv::Rect picture = L::storage_picture(k);
        cv::Rect frame = grown(picture, 2);
        art::fill(img, frame, {214, 212, 208});
        art::outline(img, frame, {168, 164, 160});
        art::item_icon(img, picture.tl(), item.kind);
        art::text(img, std::string(item_name(item.kind)), {frame.br().x + 9, row.y + 21}, 0.4, art::kInk);
        std::string count = with_commas(item.count);
        art::text(img, count, {row.br().x - 10 - art::text_width(count, 0.4), row.y + 21}, 0.4, art::kInk);
    }
    int footer = L::kStorageListTop + L::kStorageRowHeight * L::kStorageVisibleRows;
    art::fill(img, {L::kStorage.x, footer, L::kStorage.width, 1}, {200, 196, 190});
    art::text(img, std::to_string(s.storage.size()) + "/600", {L::kStorage.x + 10, footer + 23}, 0.4, art::kInk);
    art::button(img, L::kStorageCloseButton, "Close", art::ButtonStyle::Brown);
}

void kafra_notice(cv::Mat& img) {
    window_frame(img, L::kKafraNotice, art::kParchment);
    art::outline(img, L::kKafraNotice, {70, 110, 150});
    cv::Point o = L::kKafraNotice.tl();
    art::text(img, "Kafra Employee", o + cv::Point(12, 22), 0.5, {30, 70, 130}, 1);
    art::text(img, "Welcome to the Kafra Corporation.", o + cv::Point(12, 48), 0.42, art::kInk);
    art::text(img, "Your storage is open. Please take", o + cv::Point(12, 68), 0.42, art::kInk);
    art::text(img, "good care of your belongings!", o + cv::Point(12, 88), 0.42, art::kInk);
    art::button(img, L::kKafraNoticeClose, "Close", art::ButtonStyle::Brown);
}

void storage_select(const ClientState& s, cv::Mat& img) {
    const cv::Rect& d = L::kStorageSelect;
    dialog_frame(img, d, "Kafra Service", 20);
    art::kafra_portrait(img, L::kSelectPortrait);
    art::text(img, "Which storage?", {L::kSelectOption[0].x + 4, d.y + 32}, 0.4, art::kInk);
    for (int k = 0; k < 2; ++k) {
        const cv::Rect& option = L::kSelectOption[k];
        art::fill(img, option, k == s.select_option ? cv::Scalar(246, 222, 192) : cv::Scalar(226, 240, 246));
        art::outline(img, option, {150, 170, 190});
        art::text(img, "Storage " + std::to_string(k + 1), {option.x + 10, option.y + 16}, 0.42, art::kInk);
    }
    art::button(img, L::kSelectOk, "OK", art::ButtonStyle::Parchment);
    art::button(img, L::kSelectCancel, "Cancel", art::ButtonStyle::Parchment);
}

void quantity_field(const ClientState& s, cv::Mat& img) {
    std::string name = s.quantity_item ? std::string(item_name(*s.quantity_item)) : "";
    art::text(img, name, {L::kQuantity.x + 16, L::kQuantity.y + 36}, 0.4, art::kInk);
    art::fill(img, L::kQuantityField, {244, 244, 240});
    art::outline(img, L::kQuantityField, {120, 120, 120});
    cv::Point typed{L::kQuantityField.x + 6, L::kQuantityField.y + 16};
    art::text(img, s.quantity_text, typed, 0.45, {30, 30, 30});
    int caret = typed.x + art::text_width(s.quantity_text, 0.45) + 2;
    cv::line(img, {caret, L::kQuantityField.y + 4}, {caret, L::kQuantityField.y + 17}, {30, 30, 30}, 1);
}

void quantity_dialog(const ClientState& s, cv::Mat& img) {
    if (s.quirks.quantity_look == QuantityLook::MessageBox) return quantity_message_box(s, img);
    dialog_frame(img, L::kQuantity, "Item Quantity", 18);
    quantity_field(s, img);
    art::button(img, L::kQuantityOk, "", art::ButtonStyle::Brown);
    cv::Point tick = L::kQuantityOk.tl() + cv::Point(9, 10);
    cv::line(img, tick, tick + cv::Point(4, 4), {90, 230, 120}, 2, cv::LINE_AA);
    cv::line(img, tick + cv::Point(4, 4), tick + cv::Point(11, -4), {90, 230, 120}, 2, cv::LINE_AA);
    art::text(img, "OK", L::kQuantityOk.tl() + cv::Point(25, 15), 0.42, art::kWhite, 1);
    art::button(img, L::kQuantityCancel, "Cancel", art::ButtonStyle::Brown);
}

void game_notice(const std::string& message, const cv::Rect& box, cv::Mat& img) {
    const cv::Rect header = L::notice_header(box);
    art::fill(img, box, art::kWhite);
    art::fill(img, header, {232, 214, 196});
    art::outline(img, box, {150, 150, 150});
    cv::Point icon = header.tl() + cv::Point(18, 15);
    cv::circle(img, icon, 9, {30, 140, 240}, cv::FILLED, cv::LINE_AA);
    art::text(img, "!", icon + cv::Point(-2, 6), 0.45, art::kWhite, 2);
    art::text(img, "Notice", icon + cv::Point(16, 6), 0.48, art::kInk);
    notice_text(img, message, box.tl() + cv::Point(16, 56), box.width);
    art::button(img, L::notice_ok(box), "OK", art::ButtonStyle::Grey);
}

}  // namespace sim::render
