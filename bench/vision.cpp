// Speed of screen recognition on frames of the simulated game client: each element of the table,
// the scan of all of them, the inventory identification, the storage rows and the weight reading,
// on clean frames and again on a drifted, noisy one.
#include <benchmark/benchmark.h>

#include "foundation/progress.h"
#include "sim/game_client.h"
#include "sim/game_client_templates.h"
#include "vision/events.h"
#include "vision/storage_rows.h"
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

void find_event(benchmark::State& state, const std::string& name) {
    for (auto _ : state) benchmark::DoNotOptimize(vision::find_event(busiest(), name));
}

void scan_events(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vision::scan_events(busiest()));
}

void find_withdraw_inventory(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vision::find_withdraw_inventory(withdrawing()));
}

void storage_row_points(benchmark::State& state) {
    const vision::Box title = *vision::find_kafra_storage(withdrawing()).box;
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    for (auto _ : state) benchmark::DoNotOptimize(vision::storage_row_points(withdrawing(), title));
}

void read_inventory_weight(benchmark::State& state) {
    const vision::Box title = *vision::find_withdraw_inventory(withdrawing()).box;
    for (auto _ : state) benchmark::DoNotOptimize(vision::read_inventory_weight(withdrawing(), title));
}

// ---- the same searches on the busiest frame as a real client shows it: drifted, noisy, moved ----

const cv::Mat& hard() {
    static const cv::Mat frame = sim::render_hard_frame();
    return frame;
}

void drifted_find_event(benchmark::State& state, const std::string& name) {
    for (auto _ : state) benchmark::DoNotOptimize(vision::find_event(hard(), name));
}

void drifted_scan_events(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vision::scan_events(hard()));
}

void drifted_find_withdraw_inventory(benchmark::State& state) {
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    for (auto _ : state) benchmark::DoNotOptimize(vision::find_withdraw_inventory(hard()));
}

void drifted_storage_row_points(benchmark::State& state) {
    const vision::Box title = *vision::find_kafra_storage(hard()).box;
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    for (auto _ : state) benchmark::DoNotOptimize(vision::storage_row_points(hard(), title));
}

void drifted_read_inventory_weight(benchmark::State& state) {
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    const vision::Box title = *vision::find_withdraw_inventory(hard()).box;
    for (auto _ : state) benchmark::DoNotOptimize(vision::read_inventory_weight(hard(), title));
}

// Medians of five runs, the figures the issue reports.
benchmark::internal::Benchmark* measured(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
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

// One find_event benchmark for each element of the table, then the composite searches, on clean
// frames and then on the drifted one.
int main(int argc, char** argv) {
    for (const vision::EventEntry& entry : vision::EVENTS)
        measured(benchmark::RegisterBenchmark(("find_event/" + std::string(entry.name)).c_str(), find_event, std::string(entry.name)));
    measured(benchmark::RegisterBenchmark("scan_events", scan_events));
    measured(benchmark::RegisterBenchmark("find_withdraw_inventory", find_withdraw_inventory));
    measured(benchmark::RegisterBenchmark("storage_row_points", storage_row_points));
    measured(benchmark::RegisterBenchmark("read_inventory_weight", read_inventory_weight));
    register_drifted_cases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
