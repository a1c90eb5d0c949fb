// The driver state file across program starts, and whether the computer restarted in between.
#include <string>

#include "foundation/errors.h"
#include "foundation/file_io.h"
#include "input/driver_folders.h"
#include "input/driver_setup.h"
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
        throw foundation::BotError("เขียน " + std::string(STATE_NAME) + " ไม่ได้");
}

std::uint64_t uptime_ms() { return os::get_tick_count64(); }

bool already_rebooted(const ordered_json& state) {
    if (!state.contains("uptime_ms")) return true;
    const ordered_json& stored = state["uptime_ms"];
    if (stored.is_number_integer()) {
        const auto previous = stored.get<std::int64_t>();
        return previous <= 0 || uptime_ms() < static_cast<std::uint64_t>(previous);
    }
    if (!stored.is_number_float()) return true;
    const double previous = stored.get<double>();
    return !(previous > 0) || static_cast<double>(uptime_ms()) < previous;
}

}  // namespace input::setup
