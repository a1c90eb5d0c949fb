// Speed of game interface control and item transfer on client frames through a simulated desktop
// window: one pass of the image wait over the four storage-opening elements, the notice test with
// and without a notice, the chat reading, one look of closing leftover windows, the inventory
// reading, the withdraw layout, one pass of the weight check and one tab-colour poll.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fresh_searches.h"
#include "flows/actions.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/progress.h"
#include "foundation/window_discovery.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"
#include "vision/events.h"
#include "vision/inventory_tabs.h"
#include "vision/progress_crops.h"
#include "vision/weight_digits.h"
#include "vision/window_identification.h"

namespace {

namespace fs = std::filesystem;

// One desktop in virtual time with one client in front, its lines dropped and its screenshots in
// a folder of its own.
class Stage {
public:
    explicit Stage(const sim::GameClientSetup& setup) : scope_(desktop_) {
        desktop_.use_virtual_time();
        client_ = sim::add_game_client(desktop_, {100, 60}, setup);
        desktop_.activate(client_.hwnd);
        window_ = std::make_unique<foundation::window::GameWindow>(foundation::window::find_game_windows().at(0));
    }
    const foundation::window::GameWindow& window() const { return *window_; }
    sim::GameClient& client() { return *client_.client; }

private:
    sim::Desktop desktop_;
    sim::DesktopScope scope_;
    sim::GameClientWindow client_;
    std::unique_ptr<foundation::window::GameWindow> window_;
};

sim::GameClientSetup with(std::vector<sim::ClientWindow> open) {
    sim::GameClientSetup setup;
    setup.open_windows = std::move(open);
    return setup;
}

void wait_for_images_pass(benchmark::State& state) {
    Stage stage(with({sim::ClientWindow::StorageSelect}));
    const std::vector<std::string> opening{"storage_select", "kafra_notice", "kafra_storage", "inventory"};
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(flows::actions::wait_for_images(stage.window(), opening, {}, 15.0, "bench.png", "any"));
    }
}

void find_store_block_notice(benchmark::State& state, bool notice) {
    Stage stage(with({sim::ClientWindow::Storage, sim::ClientWindow::Inventory}));
    if (notice) stage.client().show_notice("Disconnected from the server.");
    const cv::Mat frame = foundation::capture::grab_bgr(stage.window());
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(flows::actions::_find_store_block_notice(frame));
    }
}

void chat_status(benchmark::State& state) {
    sim::GameClientSetup setup = with({sim::ClientWindow::Storage, sim::ClientWindow::Inventory});
    setup.chat_open = true;
    Stage stage(setup);
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(flows::actions::_chat_status(stage.window()));
    }
}

void close_leftover_ui_look(benchmark::State& state) {
    Stage stage(with({}));
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(flows::actions::close_leftover_ui(stage.window()));
    }
}

void inventory_state(benchmark::State& state) {
    Stage stage(with({sim::ClientWindow::Storage, sim::ClientWindow::Inventory}));
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(flows::actions::_inventory_state(stage.window()));
    }
}

void withdraw_layout(benchmark::State& state) {
    Stage stage(with({sim::ClientWindow::Storage, sim::ClientWindow::Inventory}));
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        benchmark::DoNotOptimize(flows::actions::_withdraw_layout(stage.window()));
    }
}

// One pass of the verification window after a drag: its frame, the inventory title and both readings.
void weight_check_pass(benchmark::State& state) {
    Stage stage(with({sim::ClientWindow::Storage, sim::ClientWindow::Inventory}));
    for (auto _ : state) {
        bench::forget_searches_untimed(state);
        const cv::Mat frame = foundation::capture::grab_bgr(stage.window());
        const vision::Hit hit = vision::find_event(frame, "inventory");
        benchmark::DoNotOptimize(vision::read_inventory_weight(frame, *hit.box));
        benchmark::DoNotOptimize(vision::inventory_progress(frame, *hit.box));
    }
}

// One look of the tab switch at the tab icons' colours.
void tab_colour_poll(benchmark::State& state) {
    Stage stage(with({sim::ClientWindow::Storage, sim::ClientWindow::Inventory}));
    const vision::Box title = *vision::find_withdraw_inventory(foundation::capture::grab_bgr(stage.window())).box;
    for (auto _ : state)
        benchmark::DoNotOptimize(vision::active_inventory_tab(foundation::capture::grab_bgr(stage.window()), title));
}

// Medians of five runs, in wall time.
benchmark::internal::Benchmark* measured(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path shots = fs::temp_directory_path() / "vostrani-bench-flows";
    foundation::config::SCREENSHOT_DIR.set(shots.string());
    const foundation::progress::ScopedSink quiet([](const std::string&) {});
    measured(benchmark::RegisterBenchmark("wait_for_images/one_pass_storage_opening", wait_for_images_pass));
    measured(benchmark::RegisterBenchmark("find_store_block_notice/notice", find_store_block_notice, true));
    measured(benchmark::RegisterBenchmark("find_store_block_notice/none", find_store_block_notice, false));
    measured(benchmark::RegisterBenchmark("chat_status", chat_status));
    measured(benchmark::RegisterBenchmark("close_leftover_ui/clean_screen", close_leftover_ui_look));
    measured(benchmark::RegisterBenchmark("_inventory_state", inventory_state));
    measured(benchmark::RegisterBenchmark("_withdraw_layout", withdraw_layout));
    measured(benchmark::RegisterBenchmark("weight_check/one_pass", weight_check_pass));
    measured(benchmark::RegisterBenchmark("switch_inventory_tab/one_colour_poll", tab_colour_poll));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(shots, ignored);
    return 0;
}
