// Storage-visit tests: a client as hard to read as a real one, the waits of the visit shortened
// through the configuration, the lag factor and the stop flag put back after each test, and the
// readings of the input log that the visit's tests ask for.
#pragma once

#include <string>
#include <vector>

#include "flows_fixture.h"
#include "foundation/config.h"
#include "sim/game_client_layout.h"

namespace flows_test {

namespace cfg = foundation::config;

class VisitTest : public FlowTest {
protected:
    VisitTest();
    ~VisitTest() override;

    // A brighter scrolling field, capture noise of one grey level, the game's cursor in its
    // pictures, and the storage's and the notice's texts a pixel off.
    static sim::GameClientSetup hard_setup();

    // Down presses of one virtual key (the specific key the log holds), with their times.
    std::vector<double> key_down_times(unsigned vk) const;
    // Every key-down in the log since `since`.
    std::vector<sim::InputLogEntry> key_downs_since(double since) const;
    // Left presses inside a client rectangle of the client, from `since` on.
    int left_presses_in(const sim::GameClientWindow& client, const cv::Rect& part, double since = 0) const;

    ScopedSetting<cfg::Setting<double>> lag_floor{cfg::LAG_FACTOR, 1.0};
    ScopedSetting<cfg::Setting<double>> toggle_wait{cfg::TOGGLE_CONFIRM_WAIT, 1.5};
    ScopedSetting<cfg::Setting<double>> notice_wait{cfg::KAFRA_NOTICE_WAIT, 3.0};
    ScopedSetting<cfg::Setting<double>> select_wait{cfg::AFTER_SELECT_WAIT, 3.0};
};

}  // namespace flows_test
