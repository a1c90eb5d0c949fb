// Speed of what the main window runs on its user-interface thread for the log, for support and at
// start: appending a Thai line to a log file kept at its limit (a line must never rewrite the whole
// file), writing a snapshot with 24 screenshots and two game windows, and reading a settings file
// whose one object holds many members (the time per member must not grow with their number).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>

#include "../tests/app/own_program_folder.h"
#include "app/settings/settings_file.h"
#include "app/support/data_paths.h"
#include "app/support/log_file.h"
#include "app/support/snapshot.h"
#include "foundation/file_io.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"

namespace {

namespace fs = std::filesystem;
namespace files = foundation::files;
namespace support = app::support;

const std::string kThaiLine = "12:00:00  จอ 1: เก็บของเข้าคลังแล้ว 42 ชิ้น ถอนยาแดง 100 ชิ้น น้ำหนัก 10355/24300";

void write_file(const fs::path& path, const std::string& text) { files::write_all(path, files::Bytes(text.begin(), text.end())); }

// The mean of 10,000 lines appended to a log that starts exactly at its limit, so the run
// includes every cut that 10,000 lines cause.
void append_log_line_at_limit(benchmark::State& state) {
    std::string log;
    while (log.size() + kThaiLine.size() + 2 <= support::LOG_MAX_BYTES) log += kThaiLine + "\r\n";
    log += std::string(support::LOG_MAX_BYTES - log.size() - 2, 'x') + "\r\n";
    write_file(support::LOG_PATH(), log);
    for (auto _ : state) support::append_log_line(kThaiLine);
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(support::LOG_PATH()));
}

// Two game windows, 24 screenshots of a window's size, and a log of 2,000 lines.
void write_snapshot_two_windows(benchmark::State& state) {
    sim::Desktop desktop;
    const sim::DesktopScope scope(desktop);
    desktop.use_virtual_time();
    desktop.activate(sim::add_game_client(desktop, {0, 40}).hwnd);
    const auto second = sim::add_game_client(desktop, {1100, 40});

    std::vector<std::uint8_t> png;
    cv::imencode(".png", second.client->frame(), png);
    const fs::path shots = support::screenshot_dir();
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 24; ++i) {
        const fs::path shot = shots / ("step_" + std::to_string(i) + ".png");
        files::write_all(shot, png);
        fs::last_write_time(shot, now - std::chrono::seconds(i));
    }
    std::string log;
    for (int i = 0; i < 2000; ++i) log += kThaiLine + "\n";
    const support::ordered_json settings{{"withdraw_slots", {1, 3}}, {"store_tabs", {1, 2, 3, 4}}};

    for (auto _ : state) benchmark::DoNotOptimize(support::write_snapshot(log, settings));
}

// Window names for state.range(0) window numbers, read as the program reads them at start.
void read_settings_members(benchmark::State& state) {
    std::string text = R"({"interval_minutes": 45, "window_names_by_index": {"0": "farm")";
    for (std::int64_t n = 1; n < state.range(0); ++n) text += ", \"" + std::to_string(n) + "\": \"farm\"";
    text += "}}";
    write_file(support::SETTINGS_PATH(), text);
    for (auto _ : state) {
        const auto loaded = app::settings::read_settings_file(support::SETTINGS_PATH());
        if (loaded.data["window_names_by_index"].size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not read whole");
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.SetComplexityN(state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    // The log, screenshots and snapshots go to a program folder of the bench's own.
    app_test::run_in_own_program_folder();
    benchmark::RegisterBenchmark("append_log_line/thai_at_limit", append_log_line_at_limit)
        ->Iterations(10000)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("write_snapshot/24_shots_2_windows", write_snapshot_two_windows)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
    benchmark::RegisterBenchmark("read_settings_file/members", read_settings_members)
        ->Arg(10000)
        ->Arg(40000)
        ->Arg(160000)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
