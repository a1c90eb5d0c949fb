// The storage-visit tests' client, clean-up and input readings.
#include "visit_fixture.h"

#include "foundation/control.h"
#include "foundation/lag.h"

namespace flows_test {

VisitTest::VisitTest() = default;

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
    // A storage title a pixel low stops the title bar's growth at the title's text, so the
    // closing clicks miss the storage's buttons (see the closing note); the notice keeps its drift.
    setup.look.drift.erase(sim::ClientWindow::Storage);
    setup.placement.place(sim::ClientWindow::Inventory, {70, 190});
    setup.placement.place(sim::ClientWindow::Storage, {600, 96});
    return setup;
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
