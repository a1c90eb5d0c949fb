// The table of named screen elements and the searches by name: one element, one around a box, many.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// One screen element: its default template, threshold, Thai label, where it is searched and which
// positions of its top-left corner count (bounds inclusive).
struct EventEntry {
    std::string_view name{};
    std::string_view file{};
    double min_score = 0.0;
    std::string_view label{};
    std::optional<std::string_view> region{};
    std::optional<int> min_x{}, max_x{}, min_y{}, max_y{};
    std::optional<int> min_width{}, min_height{};
    std::span<const double> scales{};  // empty: the matcher's default list

    // The default template file.
    std::filesystem::path path() const;
};

inline constexpr double kTitleScales[] = {0.95, 1.0, 1.05};
inline constexpr double kOwnSizeOnly[] = {1.0};

// The 16 elements in table order; a constant, so it is complete before any code runs.
inline constexpr std::array<EventEntry, 16> EVENTS{{
    {.name = "storage_select", .file = "storage_dialog.png", .min_score = 0.78, .label = "กล่องเลือกคลัง",
     .region = "center", .min_x = 80, .max_x = 520, .min_y = 180, .max_y = 520},
    {.name = "kafra_notice", .file = "kafra_notice.png", .min_score = 0.78, .label = "กล่องข้อความ Kafra"},
    {.name = "game_notice", .file = "game_notice.png", .min_score = 0.78, .label = "กล่องข้อความเกม"},
    {.name = "game_notice_confirm", .file = "game_notice_confirm.png", .min_score = 0.62,
     .label = "ปุ่มยืนยันข้อความเกม", .min_width = 20, .min_height = 10, .scales = kOwnSizeOnly},
    {.name = "kafra_notice_close", .file = "kafra_notice_close.png", .min_score = 0.78, .label = "ปุ่มปิดกล่อง Kafra",
     .min_width = 12, .min_height = 10},
    {.name = "kafra_storage", .file = "kafra_storage_title.png", .min_score = 0.7, .label = "หน้าต่างคลัง Kafra 1",
     .region = "mid-right", .min_x = 300, .min_y = 80, .max_y = 420, .scales = kTitleScales},
    {.name = "storage_potion", .file = "storage_potion.png", .min_score = 0.72, .label = "ยาในคลัง", .min_width = 14,
     .min_height = 14},
    {.name = "quantity_confirm", .file = "quantity_confirm.png", .min_score = 0.7, .label = "ปุ่มยืนยันจำนวน",
     .min_width = 24, .min_height = 12},
    {.name = "inventory", .file = "inventory.png", .min_score = 0.78, .label = "หน้าต่าง Inventory", .region = "left",
     .max_x = 220, .min_y = 100, .max_y = 420, .scales = kTitleScales},
    {.name = "chat_open", .file = "chat_open.png", .min_score = 0.8, .label = "ปุ่มสี่ขีด (แชทเปิด)",
     .region = "chat-bar", .min_width = 10, .min_height = 8},
    {.name = "chat_closed", .file = "chat_closed.png", .min_score = 0.7, .label = "ปุ่มกากบาท (แชทปิด)",
     .region = "chat-bar", .min_width = 10, .min_height = 8},
    {.name = "chat_log", .file = "chat_log.png", .min_score = 0.78, .label = "แชทเปิดอยู่", .region = "bottom-left",
     .min_width = 40, .min_height = 8},
    {.name = "chat_focused", .file = "chat_focused.png", .min_score = 0.78, .label = "ช่องพิมพ์แชทโฟกัส",
     .region = "bottom-left", .min_width = 30, .min_height = 8},
    {.name = "chat_input", .file = "chat_input.png", .min_score = 0.8, .label = "แถบพิมพ์แชท", .region = "bottom-left",
     .min_width = 20, .min_height = 8},
    {.name = "auto_attack_off", .file = "auto_attack_off.png", .min_score = 0.62, .label = "ปุ่มโจมตีอัตโนมัติปิด",
     .region = "top-right", .min_width = 18, .min_height = 18},
    {.name = "auto_attack_on", .file = "auto_attack_on.png", .min_score = 0.62, .label = "ปุ่มโจมตีอัตโนมัติเปิด",
     .region = "top-right", .min_width = 18, .min_height = 18},
}};

// The entry of that name; a name outside the table is a caller's error (std::out_of_range).
const EventEntry& event_entry(std::string_view name);

// template_path of the entry's file name.
std::filesystem::path spec_path(const EventEntry& entry, bool bundled = false);

// The top-left corners the entry's gates let through on a frame of that size; none without gates.
// The element is searched there as well as in its region, so that no box the gates allow is missed.
std::optional<cv::Rect> gated_corners(const EventEntry& entry, cv::Size frame);

// The first position gate the hit's box breaks, as a rejected copy; the hit itself otherwise.
Hit apply_gates(const Hit& hit, const EventEntry& entry);

// The Kafra notice's and the inventory title's near misses (text drawn heavier or a pixel off) as
// weak matches when their blurred look matches; any other hit unchanged.
Hit with_text_drift_look(const cv::Mat& frame, const Hit& hit, const EventEntry& entry, bool bundled = false);

// The element searched in its region, and wherever its gates let a match stand, at its scales;
// held to its position gates, then given its text drift look.
Hit find_event(const cv::Mat& frame, std::string_view name, bool bundled = false);

// find_event of each name on one frame, in order, the searches run together.
std::vector<Hit> find_events(const cv::Mat& frame, std::span<const std::string_view> names, bool bundled = false);

// The element searched only inside `box` grown by `pad` and cut to the frame, at the default scales.
Hit find_event_in_box(const cv::Mat& frame, std::string_view name, const Box& box, int pad = 8);

// find_event of several elements on one frame, in the order asked.
struct EventScan {
    std::vector<std::pair<std::string, Hit>> hits;

    const Hit& at(std::string_view name) const;
    ordered_json to_json() const;
};

// The searches each element has had in this process so far (find_event and find_event_in_box),
// by element name: what a benchmark reads to tell how much recognition a flow asked for.
std::map<std::string, long> search_counts();

// Every element of the table, in table order, when `names` is empty.
EventScan scan_events(const cv::Mat& frame, const std::vector<std::string>& names = {});

}  // namespace vision
