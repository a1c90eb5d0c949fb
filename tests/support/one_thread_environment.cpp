// Tests of whole roads recognise on one thread, as the program does: ctest already runs as many
// tests at once as the machine has cores, and each test spreading its searches over every core
// again only adds hand-offs between threads. Tests of the searches' scheduling set their own count.
#include <gtest/gtest.h>

#include "vision/one_thread.h"

namespace {

class OneThread : public ::testing::Environment {
public:
    void SetUp() override { vision::recognise_on_one_thread(); }
};

const ::testing::Environment* const kOneThread = ::testing::AddGlobalTestEnvironment(new OneThread);

}  // namespace
