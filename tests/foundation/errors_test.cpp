// The error family: what each catch clause takes in, and the stop's own message.
#include "foundation/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

TEST(Errors, BotStoppedCarriesTheStopMessageUnlessGivenOne) {
    EXPECT_EQ(std::string(BotStopped().what()), "ผู้ใช้กด Stop");
    EXPECT_EQ(std::string(BotStopped("ปิดหน้าต่าง").what()), "ปิดหน้าต่าง");
}

TEST(Errors, EveryKindIsABotErrorWithItsMessage) {
    const auto message_through_base = [](auto error) {
        try {
            throw error;
        } catch (const BotError& caught) {
            return std::string(caught.what());
        }
    };
    EXPECT_EQ(message_through_base(CaptureError("จับภาพหน้าต่างไม่ได้")), "จับภาพหน้าต่างไม่ได้");
    EXPECT_EQ(message_through_base(DriverError("d")), "d");
    EXPECT_EQ(message_through_base(DriverBindError("b")), "b");
    EXPECT_EQ(message_through_base(InputError("i")), "i");
    EXPECT_EQ(message_through_base(KeyNameError("ไม่รู้จักปุ่ม: F10")), "ไม่รู้จักปุ่ม: F10");
}

// A fallback that catches DriverError must not take a binding fault for "driver not ready".
TEST(Errors, DriverBindErrorPassesThroughADriverErrorHandler) {
    const auto caught_as_driver_error = [] {
        try {
            throw DriverBindError("missing export");
        } catch (const DriverError&) {
            return true;
        } catch (const BotError&) {
            return false;
        }
    };
    EXPECT_FALSE(caught_as_driver_error());
}

}  // namespace
}  // namespace foundation
