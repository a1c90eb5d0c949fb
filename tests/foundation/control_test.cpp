// The stop signal: set until cleared, raised as BotStopped by every check meanwhile.
#include "foundation/control.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/errors.h"

namespace foundation::control {
namespace {

class Control : public ::testing::Test {
protected:
    ~Control() override { reset_stop(); }
};

TEST_F(Control, CheckPassesUntilAStopIsRequested) {
    reset_stop();
    EXPECT_FALSE(stop_requested());
    EXPECT_NO_THROW(check_stop());
}

TEST_F(Control, EveryCheckRaisesBotStoppedUntilReset) {
    request_stop();
    request_stop();
    for (int i = 0; i < 3; ++i) {
        try {
            check_stop();
            FAIL() << "no BotStopped";
        } catch (const BotStopped& stopped) {
            EXPECT_EQ(std::string(stopped.what()), "ผู้ใช้กด Stop");
        }
    }
    EXPECT_TRUE(stop_requested());
    reset_stop();
    EXPECT_FALSE(stop_requested());
    EXPECT_NO_THROW(check_stop());
    reset_stop();
    EXPECT_FALSE(stop_requested());
}

}  // namespace
}  // namespace foundation::control
