// Speed of screen recognition on frames of the simulated game client: each element of the table,
// the scan of all of them, the inventory identification, the storage rows and the weight reading,
// on clean frames and again on a drifted, noisy one, at one thread and at eight, the searches on the
// clean frame beside the floor that each is measured against.
#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include "floor_ratios.h"
#include "fresh_searches.h"
#include "foundation/progress.h"
#include "sim/game_client.h"
#include "sim/game_client_templates.h"
#include "vision/events.h"
#include "vision/matcher.h"
#include "vision/storage_rows.h"
#include "vision/template_store.h"
#include "vision/weight_digits.h"
#include "vision/window_identification.h"

namespace {

// Storage, Kafra notice, inventory and the open chat: the frame with the most to find.
const cv::Mat& busiest() {
    static const cv::Mat frame = sim::render_busiest_frame();
    return frame;
}

// What the withdraw step sees: storage and inventory side by side.
const cv::Mat& withdrawing() {
    static const cv::Mat frame = [] {
        sim::GameClientSetup setup;
        setup.open_windows = {sim::ClientWindow::Storage, sim::ClientWindow::Inventory};
        return sim::GameClient(setup).frame();
    }();
    return frame;
}

// Every case runs at the thread count of its argument.
void use_threads(const benchmark::State& state) { cv::setNumThreads(static_cast<int>(state.range(0))); }

void find_event(benchmark::State& state, const std::string& name) {
    use_threads(state);
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::find_event(busiest(), name));
    }
}

void scan_events(benchmark::State& state) {
    use_threads(state);
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::scan_events(busiest()));
    }
}

void find_withdraw_inventory(benchmark::State& state) {
    use_threads(state);
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::find_withdraw_inventory(withdrawing()));
    }
}

void storage_row_points(benchmark::State& state) {
    use_threads(state);
    const vision::Box title = *vision::find_kafra_storage(withdrawing()).box;
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::storage_row_points(withdrawing(), title));
    }
}

void read_inventory_weight(benchmark::State& state) {
    use_threads(state);
    const vision::Box title = *vision::find_withdraw_inventory(withdrawing()).box;
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::read_inventory_weight(withdrawing(), title));
    }
}

// The floor: OpenCV's own TM_CCOEFF_NORMED and the best position, one call for each scale of each
// search, the calls spread over the threads by OpenCV's parallel loop. The grey areas and the scaled
// templates are made beforehand: only the correlations are timed.
struct FloorSearch {
    cv::Mat area;
    cv::Mat templ;
};

std::vector<FloorSearch> floor_of(const cv::Mat& frame, const vision::EventEntry& entry) {
    const cv::Mat templ = *vision::grey_template(vision::spec_path(entry));
    cv::Mat area;
    cv::cvtColor(frame(vision::region_rect(entry.region, frame.cols, frame.rows)), area, cv::COLOR_BGR2GRAY);
    std::vector<FloorSearch> searches;
    for (const vision::ScaleTrial& trial : vision::scale_trials(templ.size(), area.size(), entry.min_width.value_or(24),
                                                                entry.min_height.value_or(12), entry.scales)) {
        FloorSearch search{area, {}};
        cv::resize(templ, search.templ, trial.size, 0, 0, cv::INTER_AREA);
        searches.push_back(search);
    }
    return searches;
}

std::vector<FloorSearch> floor_of_all(const cv::Mat& frame) {
    std::vector<FloorSearch> all;
    for (const vision::EventEntry& entry : vision::EVENTS)
        for (FloorSearch& search : floor_of(frame, entry)) all.push_back(std::move(search));
    return all;
}

void floor_loop(benchmark::State& state, const std::vector<FloorSearch>& searches) {
    use_threads(state);
    for (auto _ : state)
        cv::parallel_for_(cv::Range(0, static_cast<int>(searches.size())), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i) {
                cv::Mat scores;
                cv::matchTemplate(searches[i].area, searches[i].templ, scores, cv::TM_CCOEFF_NORMED);
                double top = 0.0;
                cv::Point at;
                cv::minMaxLoc(scores, nullptr, &top, nullptr, &at);
                benchmark::DoNotOptimize(top);
            }
        });
}

// ---- the same searches on the busiest frame as a real client shows it: drifted, noisy, moved ----

const cv::Mat& hard() {
    static const cv::Mat frame = sim::render_hard_frame();
    return frame;
}

void drifted_find_event(benchmark::State& state, const std::string& name) {
    use_threads(state);
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::find_event(hard(), name));
    }
}

void drifted_scan_events(benchmark::State& state) {
    use_threads(state);
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::scan_events(hard()));
    }
}

void drifted_find_withdraw_inventory(benchmark::State& state) {
    use_threads(state);
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::find_withdraw_inventory(hard()));
    }
}

void drifted_storage_row_points(benchmark::State& state) {
    use_threads(state);
    const vision::Box title = *vision::find_kafra_storage(hard()).box;
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::storage_row_points(hard(), title));
    }
}

void drifted_read_inventory_weight(benchmark::State& state) {
    use_threads(state);
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    const vision::Box title = *vision::find_withdraw_inventory(hard()).box;
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(vision::read_inventory_weight(hard(), title));
    }
}

// Medians of five runs at one thread and at eight, the figures the issues report.
benchmark::internal::Benchmark* measured(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()
        ->ArgName("threads")->Arg(1)->Arg(8);
}

// Each element's search beside its floor, then the scan of all beside the floor of all.
std::vector<std::pair<std::string, std::string>> register_floor_pairs() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const vision::EventEntry& entry : vision::EVENTS) {
        const std::string name(entry.name);
        measured(benchmark::RegisterBenchmark(("find_event/" + name).c_str(), find_event, name));
        measured(benchmark::RegisterBenchmark(("floor/" + name).c_str(), floor_loop, floor_of(busiest(), entry)));
        pairs.emplace_back("find_event/" + name, "floor/" + name);
    }
    measured(benchmark::RegisterBenchmark("scan_events", scan_events));
    measured(benchmark::RegisterBenchmark("floor/all", floor_loop, floor_of_all(busiest())));
    pairs.emplace_back("scan_events", "floor/all");
    return pairs;
}

void register_drifted_cases() {
    for (const vision::EventEntry& entry : vision::EVENTS)
        measured(benchmark::RegisterBenchmark(("drifted/find_event/" + std::string(entry.name)).c_str(), drifted_find_event,
                                              std::string(entry.name)));
    measured(benchmark::RegisterBenchmark("drifted/scan_events", drifted_scan_events));
    measured(benchmark::RegisterBenchmark("drifted/find_withdraw_inventory", drifted_find_withdraw_inventory));
    measured(benchmark::RegisterBenchmark("drifted/storage_row_points", drifted_storage_row_points));
    measured(benchmark::RegisterBenchmark("drifted/read_inventory_weight", drifted_read_inventory_weight));
}

}  // namespace

// The searches with their floors, then the composite searches, on clean frames and then on the
// drifted one; the ratios close the report.
int main(int argc, char** argv) {
    bench::FloorRatioReporter reporter(register_floor_pairs());
    measured(benchmark::RegisterBenchmark("find_withdraw_inventory", find_withdraw_inventory));
    measured(benchmark::RegisterBenchmark("storage_row_points", storage_row_points));
    measured(benchmark::RegisterBenchmark("read_inventory_weight", read_inventory_weight));
    register_drifted_cases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
