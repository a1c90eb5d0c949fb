// The chat reading, which searches only the windows whose blackout may meet the chat buttons'
// area and only there, equals the reading that finds all four windows over their whole regions and
// blacks out every one found: the same log, focus and button hits, misses' best places included.
// Frames: client states with windows left where their blackout meets that area, just misses it or
// stands far off, at 1.0 and scaled, with noise; a flat field; the drifted client.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "fixtures.h"
#include "sim/game_client_templates.h"
#include "vision/chat.h"
#include "vision/events.h"
#include "vision/pixels.h"

namespace {

using namespace vision;
using W = sim::ClientWindow;

// The button hits as found with every window of the four that is found blacked out.
std::vector<Hit> buttons_with_all_windows_out(const cv::Mat& image) {
    constexpr std::string_view windows[] = {"kafra_storage", "inventory", "storage_select", "kafra_notice"};
    const std::vector<Hit> seen = find_events(image, windows);
    cv::Mat masked = image.clone();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i].found || !seen[i].box) continue;
        const Box& b = *seen[i].box;
        const int extent = i < 2 ? 270 : b.h;
        cut(masked, b.x - 6LL, b.y - 6LL, b.x + b.w + 6LL, b.y + extent + 6LL).setTo(cv::Scalar::all(0));
    }
    constexpr std::string_view buttons[] = {"chat_open", "chat_closed"};
    std::vector<Hit> hits = find_events(masked, buttons);
    for (Hit& hit : hits)
        if (hit.found && !_in_chat_zone(hit.box, image)) hit = hit.rejected("outside-chat");
    return hits;
}

struct ChatFrame {
    const char* name;
    std::function<cv::Mat()> frame;
};

void PrintTo(const ChatFrame& f, std::ostream* out) { *out << f.name; }

sim::GameClientSetup placed(std::vector<std::pair<W, cv::Point>> windows, bool chat_open) {
    sim::GameClientSetup setup;
    setup.chat_open = chat_open;
    for (const auto& [window, corner] : windows) {
        setup.open_windows.push_back(window);
        setup.placement.place(window, corner);
    }
    return setup;
}

cv::Mat noisy(cv::Mat frame, double scale, double noise, unsigned seed) {
    if (scale != 1.0) cv::resize(frame, frame, cv::Size(), scale, scale, cv::INTER_AREA);
    cv::Mat jitter(frame.size(), CV_16SC3);
    cv::RNG(seed).fill(jitter, cv::RNG::NORMAL, 0, noise);
    cv::Mat out;
    cv::add(frame, jitter, out, cv::noArray(), CV_8UC3);
    return out;
}

std::function<cv::Mat()> client(sim::GameClientSetup setup, double scale = 1.0, double noise = 0.0) {
    return [=] {
        const cv::Mat frame = vision_test::client_frame(setup);
        return noise == 0.0 && scale == 1.0 ? frame : noisy(frame, scale, noise, 7);
    };
}

std::vector<ChatFrame> chat_frames() {
    const bool open = true, closed = false;
    // The chat buttons' area starts at y 629 of a 768-row frame: a tall window's blackout reaches
    // it from a title at y 354, the notice's from a top at y 500.
    return {
        {"HudChatClosed", client({})},
        {"HudChatOpenNoisy", client(placed({}, open), 1.0, 6.0)},
        {"Busiest", [] { return sim::render_busiest_frame(); }},
        {"InventoryLowOverTheChat", client(placed({{W::Inventory, {190, 420}}}, open))},
        {"InventoryJustAboveReach", client(placed({{W::Inventory, {100, 353}}}, open), 1.0, 3.0)},
        {"InventoryJustInReach", client(placed({{W::Inventory, {100, 354}}}, open), 1.0, 3.0)},
        {"StorageLowLeft", client(placed({{W::Storage, {300, 410}}}, closed), 1.0, 3.0)},
        {"NoticeOverTheChat", client(placed({{W::KafraNotice, {20, 620}}}, closed))},
        {"NoticeEndsAtTheArea", client(placed({{W::KafraNotice, {100, 500}}}, open), 1.0, 12.0)},
        {"NoticeJustAbove", client(placed({{W::KafraNotice, {100, 499}}}, open))},
        {"SelectionLow", client(placed({{W::StorageSelect, {120, 410}}}, open), 0.9, 3.0)},
        {"AllLowScaledUp", client(placed({{W::Inventory, {150, 400}}, {W::KafraNotice, {60, 560}}}, open), 1.1, 6.0)},
        {"AllLowScaledDown", client(placed({{W::Inventory, {150, 400}}, {W::Storage, {320, 380}}}, open), 0.9, 12.0)},
        {"FlatField", [] { return vision_test::game_frame(); }},
        {"Drifted", [] { return sim::render_hard_frame(); }},
    };
}

class ChatEquality : public ::testing::TestWithParam<ChatFrame> {};

TEST_P(ChatEquality, ReadingEqualsTheSearchOfEveryWindow) {
    const cv::Mat frame = GetParam().frame();
    const std::vector<Hit> buttons = buttons_with_all_windows_out(frame);
    constexpr std::string_view own[] = {"chat_log", "chat_focused"};
    const std::vector<Hit> parts = find_events(frame, own);

    const ChatReading reading = inspect_chat(frame);
    EXPECT_EQ(reading.log.to_json(), parts[0].to_json());
    EXPECT_EQ(reading.focused, parts[1].found);
    EXPECT_EQ(reading.open_button.to_json(), buttons[0].to_json());
    EXPECT_EQ(reading.closed_button.to_json(), buttons[1].to_json());
    EXPECT_EQ(find_chat_toggle(frame, "chat_open").to_json(), buttons[0].to_json());
    EXPECT_EQ(find_chat_toggle(frame, "chat_closed").to_json(), buttons[1].to_json());
}

INSTANTIATE_TEST_SUITE_P(ClientFrames, ChatEquality, ::testing::ValuesIn(chat_frames()),
                         [](const ::testing::TestParamInfo<ChatFrame>& info) { return std::string(info.param.name); });

}  // namespace
