// An emptied data folder and a desktop of the test's own.
#include "data_folder_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "foundation/window_discovery.h"
#include "os/system.h"
#include "own_program_folder.h"

namespace app_test {

namespace files = foundation::files;

void empty_own_data_folder() {
    const fs::path data = foundation::paths::app_root();
    // Emptying is safe only in the folder this run was started in.
    const char* own = std::getenv(kOwnFolderVariable);
    if (own == nullptr || fs::canonical(own) != fs::canonical(data))
        throw std::runtime_error("the tests run outside a program folder of their own");
    const fs::path program = files::from_utf8(os::get_module_file_name()).filename();
    for (const auto& entry : fs::directory_iterator(data)) {
        const fs::path name = entry.path().filename();
        const bool shipped = std::any_of(std::begin(kShippedFiles), std::end(kShippedFiles),
                                         [&](const char* file) { return name == file; });
        if (name != program && !shipped) fs::remove_all(entry.path());
    }
}

DataFolderTest::DataFolderTest(Clock clock) {
    empty_own_data_folder();
    if (clock == Clock::virtual_time) desktop.use_virtual_time();
    desktop.set_virtual_screen({0, 0, 2560, 1440});
    desktop.set_admin(true);  // keys go straight through the system queue
}

fs::path DataFolderTest::data() { return foundation::paths::app_root(); }

std::string DataFolderTest::read_text(const fs::path& path) {
    const auto bytes = files::read_all(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

void DataFolderTest::write_text(const fs::path& path, const std::string& text) {
    if (!files::write_all(path, files::Bytes(text.begin(), text.end())))
        throw std::runtime_error("cannot write " + files::to_utf8(path));
}

sim::GameClientWindow DataFolderTest::client(os::Point origin, const sim::GameClientSetup& setup) {
    const bool first = foundation::window::find_game_windows().empty();
    const sim::GameClientWindow added = sim::add_game_client(desktop, origin, setup);
    if (first) desktop.activate(added.hwnd);
    return added;
}

foundation::window::GameWindow DataFolderTest::window_of(const sim::GameClientWindow& client) {
    for (const auto& window : foundation::window::find_game_windows())
        if (window.hwnd == client.hwnd) return window;
    throw std::runtime_error("the client's window is not found as a game window");
}

}  // namespace app_test
