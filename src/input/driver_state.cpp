// The driver state file across program starts, and whether the computer restarted in between.
#include <chrono>
#include <cmath>
#include <string>
#include <system_error>

#include "foundation/errors.h"
#include "foundation/file_io.h"
#include "input/driver_folders.h"
#include "input/driver_setup.h"
#include "os/clock.h"
#include "os/system.h"

namespace input::setup {

using foundation::ordered_json;

Path state_path() { return driver_folders().data / STATE_NAME; }

ordered_json read_state() {
    auto bytes = foundation::files::read_all(state_path());
    if (!bytes) return ordered_json::object();
    ordered_json state = ordered_json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (state.is_discarded() || !state.is_object()) return ordered_json::object();
    return state;
}

void write_state(const ordered_json& state) {
    const std::string text = state.dump(2, ' ', true);
    if (!foundation::files::write_all(state_path(), foundation::files::Bytes(text.begin(), text.end())))
        throw foundation::BotError("เขียน " + foundation::files::to_utf8(state_path()) + " ไม่ได้");
}

std::uint64_t uptime_ms() { return os::get_tick_count64(); }

namespace {

// Two boot moments closer than this are one boot: the clock and the file time are read apart.
constexpr double kSameBootTolerance = 60.0;

std::optional<double> stored_uptime_seconds(const ordered_json& state) {
    if (!state.contains("uptime_ms")) return std::nullopt;
    const ordered_json& stored = state["uptime_ms"];
    if (!stored.is_number()) return std::nullopt;
    const double milliseconds = stored.get<double>();
    if (!(milliseconds > 0)) return std::nullopt;
    return milliseconds / 1000.0;
}

// When the state file was last written, in seconds since the epoch.
std::optional<double> state_written_at() {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(state_path(), error);
    if (error) return std::nullopt;
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration<double>(system.time_since_epoch()).count();
}

}  // namespace

// The uptime was stored when the file was written, so the file time less that uptime is the moment
// the computer started then; the clock less today's uptime is the moment it started now.
bool already_rebooted(const ordered_json& state) {
    const auto stored = stored_uptime_seconds(state);
    const auto written = state_written_at();
    if (!stored || !written) return true;
    const double booted_then = *written - *stored;
    const double booted_now = os::now().epoch_seconds - static_cast<double>(uptime_ms()) / 1000.0;
    return std::fabs(booted_now - booted_then) > kSameBootTolerance;
}

}  // namespace input::setup
