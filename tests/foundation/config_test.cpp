// The configuration table: defaults at start, whole replacement, and indivisible reads and writes.
#include "foundation/config.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "desktop_fixture.h"

namespace foundation::config {
namespace {

using testing::ScopedSetting;

TEST(Config, EveryKeyStartsWithItsDefault) {
    EXPECT_EQ(APP_VERSION.get(), "1.6.3");
    EXPECT_EQ(WINDOW_TITLE.get(), "Vostrani : Zero Global");
    EXPECT_EQ(PROCESS_NAME.get(), "Vosexe");
    EXPECT_EQ(REQUIRED_CLIENT_SIZE.get(), IntPair(1024, 768));
    EXPECT_EQ(SCREENSHOT_DIR.get(), "screenshots");
    EXPECT_EQ(HOTKEY_OPEN_STORAGE.get(), "ctrl+8");
    EXPECT_EQ(HOTKEY_AFTER_AUTO_BATTLE.get(), "alt+p");
    EXPECT_EQ(INVENTORY_TABS_OFFSET.get(), IntPair(-6, 20));
    EXPECT_EQ(INVENTORY_TAB_CENTERS_Y.get(), (IntQuad{15, 48, 80, 112}));
    EXPECT_EQ(INVENTORY_WEIGHT_CAPTURE.get(), (IntQuad{146, 162, 132, 20}));
    EXPECT_EQ(STORAGE_CLOSE_REL.get(), (RealQuad{0.72, 0.92, 0.22, 0.08}));
    EXPECT_EQ(*STORE_TABS.get(), (IntList{0, 1, 2, 3}));
    EXPECT_EQ(STORE_CLICK_HOLD_MAX.get(), 0.035);
    EXPECT_FALSE(STORE_CHECK_AMMO.get());
    EXPECT_EQ(OPEN_STORAGE_WAIT.get(), 14.0);
    EXPECT_EQ(*STORAGE_WITHDRAW_SLOTS.get(), IntList{0});
    EXPECT_EQ(*STORAGE_WITHDRAW_AMOUNTS.get(), (IntMap{{0, 100}}));
    EXPECT_EQ(INPUT_BACKEND.get(), "auto");
    EXPECT_EQ(HOTKEY_TOGGLE.get(), "F9");
    EXPECT_EQ(HOTKEY_UNSTICK.get(), "F8");
    // Coinciding defaults stay separate keys.
    const ScopedSetting max_clicks(STORE_CLICKS_MAX, 20);
    EXPECT_EQ(STORE_FIRST_SLOT_CLICKS.get(), 50);
    EXPECT_STREQ(STORE_FIRST_SLOT_CLICKS.name(), "STORE_FIRST_SLOT_CLICKS");
}

TEST(Config, AListHeldByAReaderSurvivesTheNextWrite) {
    const ScopedSetting tabs(STORE_TABS, IntList{0, 1, 2, 3});
    const auto held = STORE_TABS.get();
    STORE_TABS.set(IntList{2});
    EXPECT_EQ(*held, (IntList{0, 1, 2, 3}));
    EXPECT_EQ(*STORE_TABS.get(), IntList{2});
}

// Every list written has all elements equal to its length, so a torn value would show.
TEST(Config, ReadsNeverSeeAHalfWrittenValue) {
    const ScopedSetting slots(STORAGE_WITHDRAW_SLOTS, IntList{});
    const ScopedSetting title(WINDOW_TITLE, "");
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            const auto list = STORAGE_WITHDRAW_SLOTS.get();
            for (int value : *list)
                if (value != static_cast<int>(list->size())) ++torn;
            const std::string text = WINDOW_TITLE.get();
            if (!text.empty() && text.find_first_not_of(text.front()) != std::string::npos) ++torn;
        }
    });
    for (int round = 0; round < 20000; ++round) {
        const int n = round % 40;
        STORAGE_WITHDRAW_SLOTS.set(IntList(n, n));
        WINDOW_TITLE.set(std::string(n * 3, static_cast<char>('a' + n % 26)));
    }
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace foundation::config
