// Opening the storage: the hotkey's presses and their growing gaps, the early return, the
// storage-selection dialog clicked and the Kafra notice closed by mouse, on top of the storage or
// under it, against a client that is hard to read.
#include <gtest/gtest.h>

#include "flows/kafra_notice.h"
#include "flows/storage_select.h"
#include "flows/storage_wait.h"
#include "foundation/lag.h"
#include "visit_fixture.h"

namespace flows_test {
namespace {

namespace L = sim::client_layout;
using flows::actions::wait_for_storage;
using sim::ClientWindow;

constexpr unsigned kEight = '8';

struct Shown {
    const char* name;
    std::vector<ClientWindow> windows;
    const char* signal;
};

class StorageAlreadyShown : public VisitTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(StorageAlreadyShown, ReturnsAtOnceWithoutAPress) {
    sim::GameClientSetup setup = hard_setup();
    setup.open_windows = GetParam().windows;
    const auto client = add_client(setup);
    const double start = desktop.monotonic();

    const auto wait = wait_for_storage(window_of(client));

    EXPECT_EQ(wait.storage_signal, GetParam().signal);
    EXPECT_EQ(wait.waited_seconds, 0);
    const auto json = wait.to_json();
    EXPECT_TRUE(json["pressed_key"].is_null());
    EXPECT_FALSE(json.contains("key_mode"));
    EXPECT_EQ(json["events"].size(), 4u);  // the inspection's own look
    EXPECT_EQ(wait.message, "เจอภาพ" + std::string(vision::event_entry(GetParam().signal).label) + "แล้ว");
    EXPECT_TRUE(key_downs_since(start).empty());
    EXPECT_TRUE(lines.all().empty());
    EXPECT_EQ(foundation::lag::factor(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Windows, StorageAlreadyShown,
                         ::testing::Values(Shown{"Dialog", {ClientWindow::StorageSelect}, "storage_select"},
                                           Shown{"Storage", {ClientWindow::Storage}, "kafra_storage"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Gaps {
    double factor;
    double timeout;
    std::vector<double> gaps;  // the least gap before each press after the first
};

class IgnoredHotkey : public VisitTest, public ::testing::WithParamInterface<Gaps> {};

// The game never answers: each press comes once its gap has passed, and the call returns at its
// lag-stretched limit with no signal, telling the lag factor nothing. Every virtual second here
// costs about eight looks, so the limits hold just the presses asked for, and the client goes
// without capture noise.
TEST_P(IgnoredHotkey, PressesWithGrowingGapsUntilTheLimit) {
    const Gaps& p = GetParam();
    if (VisitTest::under_sanitizers() && p.factor != 1.0) GTEST_SKIP() << "the same loop stretched; minutes under the sanitizers";
    ScopedSetting<cfg::Setting<double>> floor{cfg::LAG_FACTOR, p.factor};
    const auto client = add_client(visit_setup());
    client.client->ignore_hotkey("ctrl+8", sim::kIgnoredForGood);
    const double start = desktop.monotonic();

    const auto wait = wait_for_storage(window_of(client), p.timeout);

    const double limit = p.factor * p.timeout;
    EXPECT_FALSE(wait.storage_signal);
    EXPECT_EQ(wait.message, flows::actions::kStorageNotConfirmed);
    EXPECT_GE(wait.waited_seconds, limit);
    EXPECT_LT(wait.waited_seconds, limit + 2.0);
    EXPECT_EQ(wait.to_json()["key_mode"], "sendinput");
    EXPECT_EQ(wait.pressed_key, "ctrl+8");
    const auto presses = key_down_times(kEight);
    ASSERT_EQ(presses.size(), p.gaps.size() + 1);
    EXPECT_LT(presses[0] - start, 0.5);  // right after the first look
    for (std::size_t k = 0; k < p.gaps.size(); ++k) {
        EXPECT_GE(presses[k + 1] - presses[k], p.gaps[k]) << "press " << k + 2;
        EXPECT_LT(presses[k + 1] - presses[k], p.gaps[k] + 1.5) << "press " << k + 2;
    }
    EXPECT_EQ(lines.starting("ยังไม่เจอรูปคลัง จะออกจากแชทแล้วกด ctrl+8 อีกครั้ง").size(), p.gaps.size());
    EXPECT_EQ(foundation::lag::factor(), p.factor);
    EXPECT_EQ(client.client->state().game_keys.size(), p.gaps.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Factors, IgnoredHotkey,
                         ::testing::Values(Gaps{1.0, 9.0, {3.5, 4.5}}, Gaps{2.0, 4.0, {7.0}}),
                         [](const auto& info) { return "Factor" + std::to_string(static_cast<int>(info.param.factor)); });

class NoticeAndStorage : public VisitTest, public ::testing::WithParamInterface<bool> {};

// The hotkey brings the dialog; storage 1 and its confirm button are clicked in one input call;
// the notice is closed by its button, after a click on its body when the storage window covers
// the button. After the hotkey no key reaches the game.
TEST_P(NoticeAndStorage, TheDialogThenTheNoticeClosedByMouse) {
    const bool storage_on_top = GetParam();
    sim::GameClientSetup setup = hard_setup();
    setup.lag = 0.3;
    setup.storage_over_notice = storage_on_top;
    const auto client = add_client(setup);
    const auto window = window_of(client);
    os::set_cursor_pos(1500, 900);

    const auto wait = wait_for_storage(window, 14.0);
    ASSERT_EQ(wait.storage_signal, "storage_select");
    ASSERT_TRUE(wait.inspection.storage_dialog.box);
    const double after_hotkey = desktop.monotonic();
    EXPECT_EQ(wait.to_json()["events"].size(), 3u);  // the wait's own hits

    const auto click = flows::actions::_click_storage_option(window, *wait.inspection.storage_dialog.box);
    EXPECT_TRUE(click.opened);
    EXPECT_EQ(click.click_mode, "sendinput");
    ASSERT_EQ(click.screen_points.size(), 2u);
    EXPECT_EQ(left_presses_in(client, L::kSelectOption[0], after_hotkey), 1);
    EXPECT_EQ(left_presses_in(client, L::kSelectOk, after_hotkey), 1);
    EXPECT_TRUE(fs::exists(click.annotated));
    const auto click_json = click.to_json();
    EXPECT_FALSE(click_json["events"]["storage_select"]["found"]);
    EXPECT_EQ(click_json["targets"].size(), 4u);

    const double after_dialog = desktop.monotonic();
    const auto notice = flows::actions::dismiss_kafra_notice(window);
    EXPECT_TRUE(notice.success) << notice.to_json().dump();
    EXPECT_TRUE(notice.found);
    EXPECT_EQ(notice.message, flows::actions::kNoticeClosed);
    EXPECT_EQ(lines.starting("ยังไม่เจอปุ่มปิด เพราะคลังบังอยู่").size(), storage_on_top ? 1u : 0u);
    EXPECT_EQ(left_presses_in(client, L::kKafraNoticeClose, after_dialog), 1);
    EXPECT_EQ(left_presses_in(client, L::kKafraNotice, after_dialog), storage_on_top ? 2 : 1);

    const auto state = client.client->state();
    EXPECT_EQ(state.windows, std::vector{ClientWindow::Storage});
    EXPECT_EQ(state.game_keys, std::vector<std::string>{"ctrl+8"});
    EXPECT_TRUE(key_downs_since(after_hotkey).empty());
    EXPECT_EQ(state.map_clicks, 0);
    EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    EXPECT_FALSE(any_key_held());
}

INSTANTIATE_TEST_SUITE_P(Order, NoticeAndStorage, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StorageOnTop" : "NoticeOnTop"; });

}  // namespace
}  // namespace flows_test
