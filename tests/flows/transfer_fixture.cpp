// The item transfer tests' client and input readings.
#include "transfer_fixture.h"

#include "os/input.h"

namespace flows_test {

namespace {

constexpr unsigned kNumpad0 = 0x60, kNumpad9 = 0x69;

const cv::Point kInventoryAt{70, 190};
const cv::Point kStorageAt{600, 96};

}  // namespace

sim::GameClientSetup TransferTest::hard_setup(bool cursor) {
    sim::GameClientSetup setup;
    setup.open_windows = {sim::ClientWindow::Storage, sim::ClientWindow::Inventory};
    setup.look.scene.brightness = 1.3;
    setup.look.scene.scroll_per_frame = {23, 11};
    setup.look.cursor = cursor;
    setup.look.drift[sim::ClientWindow::Storage].text_shift = {0, 1};
    setup.placement.place(sim::ClientWindow::Inventory, kInventoryAt);
    setup.placement.place(sim::ClientWindow::Storage, kStorageAt);
    return setup;
}

sim::GameClientSetup TransferTest::noisy(sim::GameClientSetup setup) {
    setup.look.jitter = 1;
    return setup;
}

int TransferTest::right_presses() const {
    int count = 0;
    for (const auto& e : desktop.input_log())
        if (!e.is_key && e.button == sim::MouseButton::Right && e.down) ++count;
    return count;
}

std::vector<sim::InputLogEntry> TransferTest::key_downs(unsigned vk) const {
    std::vector<sim::InputLogEntry> downs;
    for (const auto& e : desktop.input_log())
        if (e.is_key && e.down && e.vk == vk) downs.push_back(e);
    return downs;
}

std::string TransferTest::typed_keys() const {
    std::string keys;
    for (const auto& e : desktop.input_log()) {
        if (!e.is_key || !e.down) continue;
        if (e.vk == os::VK_BACK) keys += 'B';
        if (e.vk >= kNumpad0 && e.vk <= kNumpad9) keys += static_cast<char>('0' + e.vk - kNumpad0);
    }
    return keys;
}

std::vector<double> TransferTest::captures(os::Hwnd hwnd) const {
    std::vector<double> times;
    for (const auto& c : desktop.call_log())
        if (c.name == "print_window" && c.hwnd == hwnd) times.push_back(c.time);
    return times;
}

}  // namespace flows_test
