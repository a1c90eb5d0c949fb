// The road every condition runs.
#include "visit_conditions.h"

namespace flows_test {

void ConditionRoad::road(const Condition& c) {
    if (under_sanitizers() && !c.under_sanitizers) GTEST_SKIP() << "a long road";
    use_path(c.path);
    if (!c.withdraw) cfg::STORAGE_WITHDRAW_SLOTS.set(cfg::IntList{});
    cfg::STORE_TABS.set(c.tabs);
    sim::GameClientSetup setup = hard_setup();
    setup.lag = c.lag;
    setup.look.jitter = c.noise;
    c.arrange(setup);
    const auto client = add_client(setup);
    c.script(*client.client);

    const auto result = visit(client, true, c.presses);

    expect_truthful(result, client, setup);
    if (c.outcome) {
        EXPECT_EQ(result.success, c.outcome->success);
        EXPECT_EQ(result.message, c.outcome->message);
        return;
    }
    EXPECT_TRUE(result.success) << result.message;
    const auto state = client.client->state();
    std::size_t stacks = 0;
    for (const int tab : c.tabs) stacks += setup.inventory[static_cast<std::size_t>(tab)].size();
    EXPECT_EQ(state.stored.size(), stacks);
    EXPECT_EQ(state.withdrawn, c.withdraw ? c.withdrawn : std::vector<sim::ItemStack>{});
    EXPECT_TRUE(state.windows.empty());
    EXPECT_TRUE(state.notices.empty());
    EXPECT_TRUE(state.auto_battle);
    EXPECT_EQ(state.hotbar_presses, c.presses.value_or(0));
}

std::function<void(sim::GameClientSetup&)> inventory_and_storage_at(cv::Point inventory, cv::Point storage) {
    return [=](sim::GameClientSetup& setup) {
        setup.placement.place(sim::ClientWindow::Inventory, inventory);
        setup.placement.place(sim::ClientWindow::Storage, storage);
    };
}

std::string condition_name(const ::testing::TestParamInfo<Condition>& info) { return info.param.name; }

}  // namespace flows_test
