// Every recogniser answers odd frames and boxes with a record, never an exception.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/chat.h"
#include "vision/detectors.h"
#include "vision/dialog_points.h"
#include "vision/events.h"
#include "vision/inventory_grid.h"
#include "vision/inventory_tabs.h"
#include "vision/message_box.h"
#include "vision/notice_points.h"
#include "vision/progress_crops.h"
#include "vision/quantity_button.h"
#include "vision/storage_rows.h"
#include "vision/title_bars.h"
#include "vision/weight_change.h"
#include "vision/weight_digits.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;

struct OddFrame {
    const char* what;
    cv::Mat frame;
};

std::vector<OddFrame> odd_frames() {
    return {
        {"empty", cv::Mat()},
        {"one pixel", cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(255))},
        {"one row", cv::Mat(1, 1024, CV_8UC3, cv::Scalar::all(255))},
        {"one column", cv::Mat(768, 1, CV_8UC3, cv::Scalar::all(255))},
        {"tall and thin", cv::Mat(2000, 3, CV_8UC3, cv::Scalar::all(128))},
        {"uniform grey", cv::Mat(768, 1024, CV_8UC3, cv::Scalar::all(128))},
        {"one channel", cv::Mat(768, 1024, CV_8UC1, cv::Scalar(200))},
        {"four channels", cv::Mat(768, 1024, CV_8UC4, cv::Scalar::all(250))},
        {"16-bit", cv::Mat(768, 1024, CV_16UC3, cv::Scalar::all(300))},
        {"floating point", cv::Mat(100, 100, CV_32FC3, cv::Scalar::all(0.5))},
        {"two channels", cv::Mat(100, 100, CV_8UC2, cv::Scalar::all(7))},
    };
}

const Box kBoxes[] = {{300, 100, 280, 18}, {-5000, -5000, 100000, 100000}, {2000, 3000, 0, 0}, {0, 0, 1, 1}};

// `full_size` false leaves out the 1024 by 768 frames but the uniform grey one: with templates in
// place each of them costs every full-frame search, and their conversions are swept without.
void sweep(bool full_size) {
    for (const OddFrame& odd : odd_frames()) {
        if (!full_size && odd.frame.total() >= 1024 * 768 && std::string(odd.what) != "uniform grey") continue;
        SCOPED_TRACE(odd.what);
        const cv::Mat& f = odd.frame;
        const vision_test::CapturedLines quiet;
        EXPECT_NO_THROW({
            for (const EventEntry& entry : EVENTS) EXPECT_FALSE(find_event(f, entry.name).found);
            EXPECT_FALSE(find_kafra_storage(f).found);
            EXPECT_FALSE(find_withdraw_inventory(f).found);
            EXPECT_FALSE(kafra_title_box(f));
            EXPECT_FALSE(find_quantity_confirm(f).found);
            EXPECT_FALSE(find_notice_confirm(f).found);
            EXPECT_FALSE(detect_auto_attack(f).found);
            EXPECT_EQ(inspect_chat(f).state, "closed");
            EXPECT_FALSE(find_storage_potion(f).found);
            describe_frame(f);
            looks_like_ui_open(f, f);
            _hides_auto_attack(f);
            for (const Box& box : kBoxes) {
                find_event_in_box(f, "kafra_notice_close", box);
                expand_window_title(f, box);
                expand_storage_panel(f, box);
                title_close_point(box, f);
                storage_close_target(f, box);
                storage_row_points(f, box);
                storage_list_box(f, box);
                storage_panel_box(f, box);
                find_first_occupied_store_slot(f, box);
                inventory_grid_occupied(f, box);
                inventory_slots(f, box);
                crop_slot(f, store_first_slot(f, box));
                progress_changed(inventory_progress(f, box), inventory_progress(f, box));
                active_inventory_tab(f, box);
                const WeightReading reading = read_inventory_weight(f, box);
                weight_pixels_changed(reading, reading);
                weight_still_same(reading, reading);
                attack_color_state(f, box);
                _confirm_sits_on_message(f, box);
                annotate_dialog(f, box, dialog_points(box));
            }
        });
    }
}

TEST(OddFrames, RecognisersAnswerWithoutTemplates) { sweep(true); }

TEST(OddFrames, RecognisersAnswerWithEveryTemplateInPlace) {
    vision_test::UserTemplates folder;
    unsigned seed = 200;
    for (const EventEntry& entry : EVENTS) folder.add(std::string(entry.file), vision_test::texture(40, 24, seed++));
    folder.add("inventory_weight.png", vision_test::texture(110, 17, seed++));
    folder.add("kafra_storage_window.png", vision_test::texture(120, 100, seed++));
    sweep(false);
}

}  // namespace
