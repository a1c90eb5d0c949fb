// The console report of a benchmark run followed by each search's median as a ratio to the
// median of its floor, measured in the same run, so that machine load largely cancels out. At one
// thread the ratio of processor times is given too: it hardly moves when other programs load the
// machine, where wall time does.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair names a search and its floor, as registered (without the thread argument).
    // Plain text: the report is mostly read from saved files.
    explicit FloorRatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : ConsoleReporter(OO_Tabular), pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[{run.run_name.function_name, run.run_name.args}] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %-12s %12s %12s %8s %10s\n", "search", "threads", "median", "floor", "ratio", "cpu ratio");
        for (const auto& [search, floor] : pairs_)
            for (const auto& [key, time] : medians_) {
                if (key.first != search) continue;
                const auto base = medians_.find({floor, key.second});
                if (base == medians_.end()) continue;
                std::printf("%-34s %-12s %12.3f %12.3f %8.3f", search.c_str(), key.second.c_str(), time.real,
                            base->second.real, time.real / base->second.real);
                if (key.second == "threads:1")
                    std::printf(" %10.3f", time.cpu / base->second.cpu);
                std::printf("\n");
            }
        std::fflush(stdout);
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    struct Times {
        double real, cpu;
    };
    std::map<std::pair<std::string, std::string>, Times> medians_;
};

}  // namespace bench
