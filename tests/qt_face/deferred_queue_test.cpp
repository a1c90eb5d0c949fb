// The deferred-call queue: order of posting, deadlines, passes, threads, failures and their reports,
// and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "qt_face/deferred_queue.h"

namespace qt_face {
namespace {

class DeferredQueueTest : public ::testing::Test {
protected:
    Callback record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
    // A pass one second from now: everything posted with a short delay is due.
    void drain_all_due() { queue.drain(DeferredQueue::now() + 1.0); }

    DeferredQueue queue;
    std::vector<std::string> ran;
};

TEST_F(DeferredQueueTest, DueItemsRunInOrderOfPostingNotOfDeadline) {
    queue.post(5, record("later deadline"));
    queue.post(0, record("earlier deadline"));
    queue.post(-5, record("negative delay"));
    drain_all_due();
    EXPECT_EQ(ran, (std::vector<std::string>{"later deadline", "earlier deadline", "negative delay"}));
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(DeferredQueueTest, AnItemWaitsForItsDeadlineWithoutHoldingBackLaterItems) {
    const double start = DeferredQueue::now();
    queue.post(100, record("f"));
    queue.post(0, record("g"));
    queue.drain(start + 0.016);
    EXPECT_EQ(ran, (std::vector<std::string>{"g"}));
    queue.drain(start + 0.050);
    EXPECT_EQ(ran, (std::vector<std::string>{"g"}));
    EXPECT_EQ(queue.size(), 1u);
    queue.drain(start + 0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"g", "f"}));
}

TEST_F(DeferredQueueTest, WorkPostedDuringAPassRunsOnALaterPass) {
    int self_posts = 0;
    std::function<void()> again = [&] {
        ++self_posts;
        queue.post(0, again);
    };
    queue.post(0, again);
    queue.post(0, [&] { queue.post(0, record("posted during the pass")); });
    drain_all_due();
    EXPECT_EQ(self_posts, 1);
    EXPECT_TRUE(ran.empty());
    drain_all_due();
    EXPECT_EQ(self_posts, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"posted during the pass"}));
}

TEST_F(DeferredQueueTest, ItemsNotYetDueStayAheadOfThosePostedDuringThePass) {
    const double start = DeferredQueue::now();
    queue.post(100, record("f"));
    queue.post(0, [&] { queue.post(100, record("g")); });
    queue.drain(start + 0.016);
    EXPECT_TRUE(ran.empty());
    queue.drain(start + 1.0);  // both due in one pass: first in, first out by posting
    EXPECT_EQ(ran, (std::vector<std::string>{"f", "g"}));
}

TEST_F(DeferredQueueTest, EmptyCallbackQueuesNothing) {
    queue.post(0, nullptr);
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(DeferredQueueTest, AFailingCallbackIsReportedAndTheRestOfThePassRuns) {
    queue.post(0, [] { throw std::runtime_error("window list broke"); });
    queue.post(0, [] { throw 42; });
    queue.post(0, record("after the failures"));
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(drain_all_due());
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("window list broke"), std::string::npos);
    EXPECT_NE(report.find("unknown error"), std::string::npos);
    EXPECT_EQ(ran, (std::vector<std::string>{"after the failures"}));
}

// The program's own reporter takes the lines in place of standard error; one that fails itself
// leaves them to standard error.
TEST_F(DeferredQueueTest, AnInstalledReporterIsToldOfEachFailure) {
    std::vector<std::string> told;
    const FailureReporter before = set_failure_reporter([&](const std::string& line) { told.push_back(line); });
    queue.post(0, [] { throw std::runtime_error("window list broke"); });
    queue.post(0, [] { throw 42; });
    ::testing::internal::CaptureStderr();
    drain_all_due();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(told, (std::vector<std::string>{"deferred call failed: window list broke",
                                              "deferred call failed with an unknown error"}));

    set_failure_reporter([](const std::string&) { throw std::runtime_error("log gone"); });
    queue.post(0, [] { throw std::runtime_error("still told"); });
    ::testing::internal::CaptureStderr();
    drain_all_due();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("still told"), std::string::npos);
    set_failure_reporter(before);
}

TEST_F(DeferredQueueTest, PostsFromSeveralThreadsKeepEachThreadsOrder) {
    constexpr int threads = 4;
    constexpr int per_thread = 2000;
    std::vector<std::vector<int>> seen(threads);
    std::vector<std::jthread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < per_thread; ++i) queue.post(0, [&seen, t, i] { seen[t].push_back(i); });
        });
    }
    // Drain while they post, as the pump would.
    const auto total = [&] {
        size_t sum = 0;
        for (const auto& s : seen) sum += s.size();
        return sum;
    };
    while (total() < threads * per_thread) drain_all_due();
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(per_thread));
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end()));
    }
}

TEST_F(DeferredQueueTest, AfterCloseNothingRunsAndLaterPostsAreReleased) {
    queue.post(0, record("waiting"));
    queue.close();
    auto captured = std::make_shared<int>(0);
    queue.post(0, [captured] {});
    EXPECT_EQ(captured.use_count(), 1);  // dropped, not kept
    drain_all_due();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(queue.closed());
}

TEST_F(DeferredQueueTest, CloseDuringAPassLetsThatPassFinish) {
    queue.post(0, record("before"));
    queue.post(0, [&] {
        queue.close();
        queue.post(0, record("posted after close"));
    });
    queue.post(0, record("same pass"));
    queue.post(10000, record("not due"));
    drain_all_due();
    queue.drain(DeferredQueue::now() + 100.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "same pass"}));
    EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
}  // namespace qt_face
