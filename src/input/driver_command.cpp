// The three commands of the driver's command line.
#include "input/driver_command.h"

#include <exception>
#include <ostream>

#include "foundation/json.h"
#include "input/calibration.h"
#include "input/scope_exit.h"
#include "input/shared_session.h"

namespace input::interception {

namespace {

foundation::ordered_json run(const std::string& command) {
    if (command == "calibrate") return calibrate().to_json();
    if (command == "unstick") {
        release_stuck_keys(true);
        return {{"ok", true}, {"message", "ปลดปุ่มค้างแล้ว"}};
    }
    return status().to_json();
}

}  // namespace

int run_driver_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const std::string command = arguments.empty() ? "status" : arguments.front();
    // The command is the whole life of its process: the session ends with it.
    ScopeExit end_session([] { shutdown(); });
    try {
        out << run(command).dump(2, ' ', false) << '\n' << std::flush;
        return 0;
    } catch (const std::exception& error) {
        err << error.what() << '\n' << std::flush;
        return 1;
    }
}

}  // namespace input::interception
