// A program folder of the test's own: the program seems to run from a fresh folder that is also
// its data folder (settings, log, snapshots, user templates, driver files), with the built
// program's templates and driver files linked in. Parallel tests never share a data folder, and
// none of them writes beside the built program, where every test would find its user templates.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "foundation/paths.h"
#include "scoped_env.h"
#include "sim/program_file.h"

namespace sim_test {

class ScopedInstall {
public:
    // `program_folder`: where the build put the program and the files beside it.
    explicit ScopedInstall(const std::filesystem::path& program_folder) {
        namespace fs = std::filesystem;
        fs::create_directories(folder_);
        for (const char* shipped : {"templates", "vendor", "send_key.ps1", "send_click.ps1"}) {
            const fs::path source = program_folder / shipped;
            if (fs::exists(source)) fs::create_symlink(source, folder_ / shipped);
        }
        const fs::path program = folder_ / "vostrani-bot";
        std::ofstream(program).put('\n');
        sim::set_program_file(program.string());
        foundation::paths::detail::forget_data_root();
    }
    ~ScopedInstall() {
        sim::set_program_file(std::nullopt);
        foundation::paths::detail::forget_data_root();
        std::error_code ignored;
        std::filesystem::current_path(cwd_, ignored);  // the program makes its data folder the working one
    }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

    // The program's folder, which is its data folder too.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path cwd_ = std::filesystem::current_path();
    TempFolder temp_;
    std::filesystem::path folder_ = temp_.path() / "program";
    // the per-user folders (fallback data folder, protection key) inside the test's folder too
    ScopedEnv data_home_{"XDG_DATA_HOME", (temp_.path() / "share").string()};
    ScopedEnv config_home_{"XDG_CONFIG_HOME", (temp_.path() / "config").string()};
};

}  // namespace sim_test
