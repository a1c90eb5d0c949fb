// The anti-cheat report from the running processes' image names.
#include "foundation/gameguard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace foundation::gameguard {
namespace {

class GameGuard : public testing::DesktopTest {
protected:
    void run(const std::string& image) { desktop.add_process({"C:\\Program Files\\Vostrani\\" + image}); }
};

TEST_F(GameGuard, NothingRunning) {
    run("Vosexe.exe");
    run("gamemon.des");  // other letter case
    run("GameMon.exe");
    const GuardReport report = detect_game_guard();
    EXPECT_FALSE(report.active);
    EXPECT_TRUE(report.processes.empty());
    EXPECT_EQ(report.to_json().dump(), R"({"active":false,"processes":[]})");
}

TEST_F(GameGuard, DistinctNamesSorted) {
    run("GameMon.des");
    run("GameMon.des");
    run("GameGuard.des");
    const GuardReport report = detect_game_guard();
    EXPECT_TRUE(report.active);
    EXPECT_EQ(report.processes, (std::vector<std::string>{"GameGuard.des", "GameMon.des"}));

    run("GameMon64.des");
    EXPECT_EQ(detect_game_guard().processes, (std::vector<std::string>{"GameGuard.des", "GameMon.des", "GameMon64.des"}));
}

TEST_F(GameGuard, AFailedSnapshotReportsNothingRunning) {
    run("GameMon64.des");
    EXPECT_TRUE(detect_game_guard().active);
    desktop.set_snapshot_fails(true);
    const GuardReport report = detect_game_guard();
    EXPECT_FALSE(report.active);
    EXPECT_TRUE(report.processes.empty());
}

}  // namespace
}  // namespace foundation::gameguard
