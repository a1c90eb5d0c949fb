// Progress lines: the standard-stream default, installed sinks, and sink swaps under load.
#include "foundation/progress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace foundation::progress {
namespace {

// Collects lines from any thread.
struct Collected {
    std::mutex mutex;
    std::vector<std::string> lines;

    std::vector<std::string> taken() {
        std::lock_guard lock(mutex);
        return lines;
    }
};

// The sink shares the collection, so a line that arrives just after a swap still has a home.
Sink into(const std::shared_ptr<Collected>& collected) {
    return [collected](const std::string& text) {
        std::lock_guard lock(collected->mutex);
        collected->lines.push_back(text);
    };
}

std::shared_ptr<Collected> make_collected() { return std::make_shared<Collected>(); }

TEST(Progress, WithoutSinkLinesGoToTheStandardStreamsWhole) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    line("ขั้น: เปิดคลัง");
    error_line("callback failed");
    line("");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "ขั้น: เปิดคลัง\n\n");
    EXPECT_EQ(err, "callback failed\n");
}

TEST(Progress, ScopedSinkTakesBothStreamsAndRestoresThePreviousSink) {
    auto outer = make_collected();
    auto inner = make_collected();
    {
        ScopedSink outer_scope(into(outer));
        line("a");
        {
            ScopedSink inner_scope(into(inner));
            line("b");
            error_line("c");
        }
        line("d");
    }
    EXPECT_EQ(outer->taken(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(inner->taken(), (std::vector<std::string>{"b", "c"}));

    ::testing::internal::CaptureStdout();
    line("back on stdout");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "back on stdout\n");
}

TEST(Progress, SetSinkReturnsTheReplacedSinkAndEmptyMeansStandardStreams) {
    auto collected = make_collected();
    EXPECT_FALSE(set_sink(into(collected)));
    line("x");
    Sink previous = set_sink(Sink{});
    ASSERT_TRUE(previous);
    previous("y");
    EXPECT_EQ(collected->taken(), (std::vector<std::string>{"x", "y"}));
}

// The sink is called without the lock held, so a sink may write progress or swap sinks itself.
TEST(Progress, ASinkMayWriteProgressAndSwapSinks) {
    auto collected = make_collected();
    auto forwarded = make_collected();
    ScopedSink scope([collected, forwarded](const std::string& text) {
        into(collected)(text);
        if (text == "swap") {
            ScopedSink nested(into(forwarded));
            line("from inside the sink");
        }
    });
    line("swap");
    line("after");
    EXPECT_EQ(collected->taken(), (std::vector<std::string>{"swap", "after"}));
    EXPECT_EQ(forwarded->taken(), (std::vector<std::string>{"from inside the sink"}));
}

TEST(Progress, LinesFromWorkersAreNeitherLostNorDuplicatedWhileSinksSwap) {
    constexpr int workers = 4;
    constexpr int lines_each = 2000;
    auto first = make_collected();
    auto second = make_collected();
    ScopedSink scope(into(first));

    std::atomic<int> running{workers};
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([w, &running] {
            for (int i = 0; i < lines_each; ++i) {
                line(std::to_string(w) + ":" + std::to_string(i));
            }
            --running;
        });
    }
    for (bool to_second = true; running > 0; to_second = !to_second) {
        set_sink(to_second ? into(second) : into(first));
    }
    for (auto& t : threads) {
        t.join();
    }

    std::vector<int> seen(workers * lines_each, 0);
    for (const auto& collected : {first, second}) {
        for (const auto& text : collected->taken()) {
            const auto colon = text.find(':');
            ++seen.at(std::stoi(text.substr(0, colon)) * lines_each + std::stoi(text.substr(colon + 1)));
        }
    }
    for (int count : seen) {
        ASSERT_EQ(count, 1);
    }
}

}  // namespace
}  // namespace foundation::progress
