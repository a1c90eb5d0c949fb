// One whole storage visit on a fresh simulated desktop in virtual time per iteration: on the main
// road (auto battle and notices first, the dialog, the Kafra notice, one tab stored, one row
// withdrawn, everything closed, auto battle back on) or on a failing one (a storage that never
// opens, a game notice that stays whatever confirms it). Reports per phase the tool's own processor
// time (the process's, all threads as the matcher runs in parallel, less the simulated desktop's
// own work), the desktop's, the virtual seconds, the frames captured and the template searches per
// screen element.
//   bench_visit [iterations] [main|storage-never-opens|notice-stays]
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flows/bot.h"
#include "foundation/config.h"
#include "foundation/progress.h"
#include "foundation/window_discovery.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"
#include "vision/events.h"
#include "vision/one_thread.h"

namespace {

namespace cfg = foundation::config;

double process_cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// The step lines that open each phase of a visit.
const std::vector<std::pair<std::string, std::string>> kPhaseStarts{
    {"ขั้น: พยายามเปิดคลัง", "opening"},
    {"ขั้น: เปิด Inventory", "storing"},
    {"ขั้น: ดึงยาจากคลังใส่กระเป๋า", "withdrawing"},
    {"ขั้น: ปิดหน้าต่างคลังและ Inventory", "closing"},
};
const std::vector<std::string> kPhases{"preparation", "opening", "storing", "withdrawing", "closing"};

// A road: what the game does differently, and whether the visit succeeds on it.
struct Road {
    const char* name;
    bool succeeds;
    std::function<void(sim::GameClient&)> script;
};

const Road kRoads[] = {
    {"main", true, [](sim::GameClient&) {}},
    {"storage-never-opens", false, [](sim::GameClient& c) { c.ignore_hotkey("ctrl+8", sim::kIgnoredForGood); }},
    {"notice-stays", false,
     [](sim::GameClient& c) {
         c.keep_notices();
         c.show_notice("You are overweight.");
     }},
};

struct Mark {
    double cpu = 0;
    double desktop_cpu = 0;
    double virtual_seconds = 0;
    long frames = 0;
    std::map<std::string, long> searches;
};

struct Totals {
    double cpu = 0;  // the tool's own
    double desktop_cpu = 0;
    double virtual_seconds = 0;
    long frames = 0;
    std::map<std::string, long> searches;
};

long frames_of(const sim::Desktop& desktop) {
    long frames = 0;
    for (const auto& call : desktop.call_log())
        if (call.name == "print_window") ++frames;
    return frames;
}

class Visit {
public:
    Visit(const Road& road, std::map<std::string, Totals>& totals) : road_(road), totals_(totals) {}

    bool run() {
        sim::Desktop desktop;
        sim::DesktopScope scope(desktop);
        desktop.use_virtual_time();
        desktop.set_virtual_screen({0, 0, 2560, 1440});
        desktop.set_admin(true);
        sim::GameClientSetup setup;
        setup.lag = 0.3;
        setup.look.scene.brightness = 1.3;
        setup.look.scene.scroll_per_frame = {23, 11};
        setup.look.cursor = true;
        const auto client = sim::add_game_client(desktop, {100, 60}, setup);
        road_.script(*client.client);
        desktop.activate(client.hwnd);
        desktop_ = &desktop;
        std::string phase = "preparation";
        Mark start = mark();
        const foundation::progress::ScopedSink sink([&](const std::string& line) {
            for (const auto& [prefix, next] : kPhaseStarts) {
                if (line.rfind(prefix, 0) != 0 || next == phase) continue;
                const Mark now = mark();
                add(phase, start, now);
                phase = next;
                start = now;
            }
        });
        const auto result = flows::bot::VostraniBot(foundation::window::find_game_window()).confirm_storage(40.0, true, 2);
        add(phase, start, mark());
        if (result.success != road_.succeeds)
            std::fprintf(stderr, "visit %s: %s\n", result.success ? "succeeded" : "failed", result.message.c_str());
        return result.success == road_.succeeds;
    }

private:
    Mark mark() const {
        return {process_cpu(), desktop_->own_processor_seconds(), desktop_->monotonic(), frames_of(*desktop_),
                vision::search_counts()};
    }

    void add(const std::string& phase, const Mark& from, const Mark& to) {
        Totals& t = totals_[phase];
        t.desktop_cpu += to.desktop_cpu - from.desktop_cpu;
        t.cpu += (to.cpu - from.cpu) - (to.desktop_cpu - from.desktop_cpu);
        t.virtual_seconds += to.virtual_seconds - from.virtual_seconds;
        t.frames += to.frames - from.frames;
        for (const auto& [name, count] : to.searches) {
            const auto before = from.searches.find(name);
            t.searches[name] += count - (before == from.searches.end() ? 0 : before->second);
        }
    }

    const Road& road_;
    std::map<std::string, Totals>& totals_;
    const sim::Desktop* desktop_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    vision::recognise_on_one_thread();  // as the program does
    const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
    const Road* road = &kRoads[0];
    if (argc > 2) {
        road = nullptr;
        for (const Road& known : kRoads)
            if (std::strcmp(argv[2], known.name) == 0) road = &known;
        if (!road) {
            std::fprintf(stderr, "usage: bench_visit [iterations] [main|storage-never-opens|notice-stays]\n");
            return 2;
        }
    }
    // A folder of its own: benches running side by side must not clear each other's.
    const auto folder = std::filesystem::temp_directory_path() / ("bench_visit_shots_" + std::to_string(getpid()));
    cfg::SCREENSHOT_DIR.set(folder.string());
    cfg::INPUT_BACKEND.set("sendinput");
    cfg::STORE_TABS.set(cfg::IntList{1});
    cfg::STORAGE_WITHDRAW_SLOTS.set(cfg::IntList{1});
    cfg::STORAGE_WITHDRAW_AMOUNTS.set(cfg::IntMap{{1, 120}});

    std::map<std::string, Totals> totals;
    int failed = 0;
    for (int i = 0; i < iterations; ++i)
        if (!Visit(*road, totals).run()) ++failed;

    std::printf("bench_visit: %d visit(s) on the road %s, %d ended otherwise than it should; figures per visit\n",
                iterations, road->name, failed);
    std::printf("%-12s %10s %10s %10s %8s  searches by element\n", "phase", "tool cpu s", "desk cpu s", "virtual s",
                "frames");
    Totals all;
    for (const std::string& phase : kPhases) {
        const Totals& t = totals[phase];
        std::string searches;
        for (const auto& [name, count] : t.searches) {
            if (count == 0) continue;
            searches += name + "=" + std::to_string(count / iterations) + " ";
            all.searches[name] += count;
        }
        std::printf("%-12s %10.2f %10.2f %10.2f %8ld  %s\n", phase.c_str(), t.cpu / iterations,
                    t.desktop_cpu / iterations, t.virtual_seconds / iterations, t.frames / iterations, searches.c_str());
        all.cpu += t.cpu;
        all.desktop_cpu += t.desktop_cpu;
        all.virtual_seconds += t.virtual_seconds;
        all.frames += t.frames;
    }
    long searches = 0;
    for (const auto& [name, count] : all.searches) searches += count;
    std::printf("%-12s %10.2f %10.2f %10.2f %8ld  %ld searches\n", "whole visit", all.cpu / iterations,
                all.desktop_cpu / iterations, all.virtual_seconds / iterations, all.frames / iterations,
                searches / iterations);
    std::filesystem::remove_all(folder);
    return failed == 0 ? 0 : 1;
}
