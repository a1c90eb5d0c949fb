// Storage-visit tests: a client as hard to read as a real one, the waits of the visit shortened
// through the configuration, the lag factor and the stop flag put back after each test, and the
// readings of the input log that the visit's tests ask for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flows/visit_result.h"
#include "flows_fixture.h"
#include "foundation/config.h"
#include "sim/game_client_layout.h"

namespace flows_test {

namespace cfg = foundation::config;

// The two ways input reaches the game.
enum class Path { Driver, SystemQueue };

class VisitTest : public FlowTest {
protected:
    // Most visit tests give the game's answers shorter waits than the program does, to run faster;
    // roads in a game's real conditions keep the program's own.
    enum class Waits { Shortened, Program };
    explicit VisitTest(Waits waits = Waits::Shortened);
    ~VisitTest() override;

    // A brighter scrolling field, capture noise of one grey level, the game's cursor in its
    // pictures, and the storage's and the notice's texts a pixel off.
    static sim::GameClientSetup hard_setup();
    // For whole visits: the same client without capture noise, which makes every look many
    // times dearer, with the storage and the inventory opening away from their usual places.
    static sim::GameClientSetup visit_setup();

    // Recognition runs several times slower under the sanitizers: there only the main road and
    // the short roads run whole visits.
    static bool under_sanitizers();

    // Input through the driver, installed where the program finds it, or through the system queue.
    void use_path(Path path);

    // A visit of the client through a fresh facade, the cursor parked at `kCursor` first.
    static constexpr os::Point kCursor{1500, 900};
    flows::actions::StorageVisitResult visit(const sim::GameClientWindow& client, bool auto_battle = true,
                                             std::optional<int> presses = std::nullopt);

    // The result against the client, once every input the visit sent has reached the game: what
    // the message says was stored, withdrawn, closed and switched on is what the game did, success
    // only with every window and notice closed and auto battle as asked; items conserved, nothing
    // typed and no stray Enter into the chat, no map click, nothing held, the cursor back.
    void expect_truthful(const flows::actions::StorageVisitResult& result, const sim::GameClientWindow& client,
                         const sim::GameClientSetup& setup, bool auto_battle = true);

    // Down presses of one virtual key (the specific key the log holds), with their times.
    std::vector<double> key_down_times(unsigned vk) const;
    // Every key-down in the log since `since`.
    std::vector<sim::InputLogEntry> key_downs_since(double since) const;
    // Left presses inside a client rectangle of the client, from `since` on.
    int left_presses_in(const sim::GameClientWindow& client, const cv::Rect& part, double since = 0) const;

    std::optional<ScopedSetting<cfg::Setting<std::string>>> driver_path;
    const Waits waits_;
    // `value` with shortened waits, the program's own otherwise.
    double wait_of(const cfg::Setting<double>& setting, double value) const {
        return waits_ == Waits::Shortened ? value : setting.get();
    }
    ScopedSetting<cfg::Setting<double>> lag_floor{cfg::LAG_FACTOR, 1.0};
    ScopedSetting<cfg::Setting<double>> toggle_wait{cfg::TOGGLE_CONFIRM_WAIT, wait_of(cfg::TOGGLE_CONFIRM_WAIT, 1.5)};
    ScopedSetting<cfg::Setting<double>> notice_wait{cfg::KAFRA_NOTICE_WAIT, wait_of(cfg::KAFRA_NOTICE_WAIT, 3.0)};
    ScopedSetting<cfg::Setting<double>> select_wait{cfg::AFTER_SELECT_WAIT, wait_of(cfg::AFTER_SELECT_WAIT, 3.0)};
    // A visit stores one tab (two stacks) and withdraws one row, in short click bursts.
    ScopedSetting<cfg::SharedSetting<cfg::IntList>> tabs{cfg::STORE_TABS, cfg::IntList{1}};
    ScopedSetting<cfg::SharedSetting<cfg::IntList>> rows{cfg::STORAGE_WITHDRAW_SLOTS, cfg::IntList{1}};
    ScopedSetting<cfg::SharedSetting<cfg::IntMap>> amounts{cfg::STORAGE_WITHDRAW_AMOUNTS, cfg::IntMap{{1, 120}}};
    ScopedSetting<cfg::Setting<int>> clicks_min{cfg::STORE_CLICKS_MIN, 8};
    ScopedSetting<cfg::Setting<int>> clicks_max{cfg::STORE_CLICKS_MAX, 10};
    ScopedSetting<cfg::Setting<int>> item_times{cfg::USE_ITEM_TIMES, 0};
    ScopedSetting<cfg::Setting<std::string>> item_key{cfg::USE_ITEM_KEY, std::string("ctrl+7")};
    ScopedSetting<cfg::Setting<int>> cycles{cfg::STORAGE_REOPEN_CYCLES, 3};
    ScopedSetting<cfg::Setting<double>> open_wait{cfg::OPEN_STORAGE_WAIT, 14.0};
};

}  // namespace flows_test
