// The last error belongs to the thread that set it.
#include <gtest/gtest.h>

#include <thread>

#include "os/types.h"

TEST(LastError, EachThreadKeepsItsOwn) {
    os::set_last_error(os::ERROR_ACCESS_DENIED);
    std::uint32_t seen_by_other = 1;
    std::thread other([&] {
        seen_by_other = os::get_last_error();
        os::set_last_error(os::ERROR_ALREADY_EXISTS);
    });
    other.join();
    EXPECT_EQ(seen_by_other, os::ERROR_SUCCESS);
    EXPECT_EQ(os::get_last_error(), os::ERROR_ACCESS_DENIED);
}
