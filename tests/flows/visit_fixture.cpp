// The storage-visit tests' client, clean-up and input readings.
#include "visit_fixture.h"

#include <map>

#include "flows/bot.h"
#include "foundation/control.h"
#include "foundation/lag.h"
#include "os/clock.h"
#include "os/input.h"

namespace flows_test {

VisitTest::VisitTest(Waits waits) : waits_(waits) {}

VisitTest::~VisitTest() {
    foundation::control::reset_stop();
    foundation::lag::reset();
}

sim::GameClientSetup VisitTest::hard_setup() {
    sim::GameClientSetup setup;
    setup.look.scene.brightness = 1.3;
    setup.look.scene.scroll_per_frame = {23, 11};
    setup.look.jitter = 1;
    setup.look.cursor = true;
    setup.look.drift[sim::ClientWindow::Storage].text_shift = {0, 1};
    setup.look.drift[sim::ClientWindow::KafraNotice].text_shift = {1, 0};
    return setup;
}

sim::GameClientSetup VisitTest::visit_setup() {
    sim::GameClientSetup setup = hard_setup();
    setup.look.jitter = 0;
    setup.placement.place(sim::ClientWindow::Inventory, {70, 190});
    setup.placement.place(sim::ClientWindow::Storage, {600, 96});
    return setup;
}

namespace {

// The number written after `marker` in a message, when the message has the marker.
std::optional<int> number_after(const std::string& message, const std::string& marker) {
    const auto at = message.find(marker);
    if (at == std::string::npos) return std::nullopt;
    return std::stoi(message.substr(at + marker.size()));
}

bool says(const std::string& message, const std::string& part) { return message.find(part) != std::string::npos; }

std::map<sim::ItemKind, int> items_held(const std::array<std::vector<sim::ItemStack>, 4>& inventory,
                                        const std::vector<sim::ItemStack>& storage) {
    std::map<sim::ItemKind, int> held;
    for (const auto& tab : inventory)
        for (const auto& stack : tab) held[stack.kind] += stack.count;
    for (const auto& stack : storage) held[stack.kind] += stack.count;
    return held;
}

}  // namespace

void VisitTest::use_path(Path path) {
    if (path == Path::SystemQueue) return;
    install_driver();
    driver_path.emplace(cfg::INPUT_BACKEND, std::string("interception"));
}

flows::actions::StorageVisitResult VisitTest::visit(const sim::GameClientWindow& client, bool auto_battle,
                                                    std::optional<int> presses) {
    os::set_cursor_pos(kCursor.x, kCursor.y);
    return flows::bot::VostraniBot(window_of(client)).confirm_storage(40.0, auto_battle, presses);
}

void VisitTest::expect_truthful(const flows::actions::StorageVisitResult& result, const sim::GameClientWindow& client,
                                const sim::GameClientSetup& setup, bool auto_battle) {
    // Input still on its way reaches the game before the game is asked what happened.
    os::sleep(2 * setup.lag + 1.0);
    const auto state = client.client->state();
    const std::string& message = result.message;
    SCOPED_TRACE(message);

    int given = 0;
    for (const auto& stack : state.withdrawn) given += stack.count;
    // A store report's message tells both counts; a stopped or failed visit claims neither.
    if (const auto stored = number_after(message, "เก็บของเข้าคลังแล้ว ")) {
        EXPECT_EQ(*stored, static_cast<int>(state.stored.size())) << "stacks the game took";
        EXPECT_EQ(number_after(message, "ลากยาจากคลังเข้ากระเป๋า ").value_or(0), given) << "items the game gave";
    }
    if (says(message, "แล้วปิดหน้าต่างทั้งหมดแล้ว") || result.success) {
        EXPECT_TRUE(state.windows.empty()) << "windows open: " << state.windows.size();
    }
    if (says(message, "และเปิด Auto Battle แล้ว") || says(message, "เปิด Auto Battle คืนแล้ว")) {
        EXPECT_TRUE(state.auto_battle);
    }
    if (result.success) {
        EXPECT_TRUE(state.notices.empty()) << state.notices.front();
        EXPECT_EQ(state.auto_battle, auto_battle);
    }

    EXPECT_EQ(items_held(state.inventory, state.storage), items_held(setup.inventory, setup.storage));
    EXPECT_EQ(state.chat_typed, "");
    if (!setup.chat_focused) {
        EXPECT_FALSE(state.chat_focused) << "an Enter reached the game's chat";
    }
    EXPECT_EQ(state.map_clicks, 0);
    EXPECT_FALSE(any_key_held());
    EXPECT_EQ(desktop.cursor(), kCursor);
}

bool VisitTest::under_sanitizers() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

std::vector<double> VisitTest::key_down_times(unsigned vk) const {
    std::vector<double> times;
    for (const auto& e : desktop.input_log())
        if (e.is_key && e.down && e.vk == vk) times.push_back(e.time);
    return times;
}

std::vector<sim::InputLogEntry> VisitTest::key_downs_since(double since) const {
    std::vector<sim::InputLogEntry> downs;
    for (const auto& e : desktop.input_log())
        if (e.is_key && e.down && e.time >= since) downs.push_back(e);
    return downs;
}

int VisitTest::left_presses_in(const sim::GameClientWindow& client, const cv::Rect& part, double since) const {
    int count = 0;
    const os::Point origin = on_screen(client, 0, 0);
    for (const auto& e : desktop.input_log())
        if (!e.is_key && e.button == sim::MouseButton::Left && e.down && e.time >= since && e.target == client.hwnd &&
            part.contains({e.cursor.x - origin.x, e.cursor.y - origin.y}))
            ++count;
    return count;
}

}  // namespace flows_test
