// A simulated desktop in virtual time with the simulated input driver, and driver folders of the
// test's own, so no test touches the program's folder or another test's files.
#pragma once

#include <dlfcn.h>
#include <link.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/config.h"
#include "foundation/rng.h"
#include "input/driver_folders.h"
#include "input/interception_library.h"
#include "input/shared_session.h"
#include "sim/desktop.h"
#include "sim/simulated_driver.h"

namespace input_test {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vostrani-input-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void write_text(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// INPUT_BACKEND for one test.
class ScopedBackend {
public:
    explicit ScopedBackend(const std::string& value) : saved_(foundation::config::INPUT_BACKEND.get()) {
        foundation::config::INPUT_BACKEND.set(value);
    }
    ~ScopedBackend() { foundation::config::INPUT_BACKEND.set(saved_); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;

private:
    std::string saved_;
};

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        desktop.use_virtual_time();
        desktop.set_virtual_screen({0, 0, 1920, 1080});
        foundation::rng::seed(20240601);
        fs::create_directories(data);
        fs::create_directories(bundle);
    }
    ~InputTest() override { input::interception::shutdown(); }

    // The simulated driver's library, placed where the program ships the real one.
    fs::path install_library(const fs::path& root) {
        const fs::path target = root / "vendor" / "interception" / "library" / "x64" / "interception.dll";
        // Never written over in place: the process may have it mapped.
        if (fs::exists(target)) return target;
        fs::create_directories(target.parent_path());
        fs::copy_file(VOSTRANI_SIM_DRIVER, target);
        return target;
    }
    fs::path install_library() { return install_library(bundle); }

    // A real library that loads but has none of the driver's functions.
    static void library_without_exports(const fs::path& target) {
        void* libm = ::dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(libm, nullptr);
        link_map* map = nullptr;
        ASSERT_EQ(::dlinfo(libm, RTLD_DI_LINKMAP, &map), 0);
        fs::create_directories(target.parent_path());
        fs::create_symlink(map->l_name, target);
        ::dlclose(libm);
    }

    std::vector<sim::DriverStroke> key_strokes() const {
        std::vector<sim::DriverStroke> keys;
        for (const auto& stroke : driver.sent())
            if (stroke.is_key) keys.push_back(stroke);
        return keys;
    }
    std::vector<sim::DriverStroke> mouse_strokes() const {
        std::vector<sim::DriverStroke> mice;
        for (const auto& stroke : driver.sent())
            if (!stroke.is_key) mice.push_back(stroke);
        return mice;
    }
    // The desktop's events from one source, in order.
    std::vector<sim::InputLogEntry> events(sim::InputSource source) const {
        std::vector<sim::InputLogEntry> found;
        for (const auto& entry : desktop.input_log())
            if (entry.source == source) found.push_back(entry);
        return found;
    }

    // The virtual keys released through the system queue after the last scan-code event of `scan`:
    // the closing release of every modifier shows as the right-hand and Windows keys among them.
    std::set<unsigned> vk_releases_after_last(unsigned scan) const {
        const auto log = events(sim::InputSource::SendInput);
        auto last = std::find_if(log.rbegin(), log.rend(), [&](const auto& e) {
            return e.is_key && e.scan == scan && (e.flags & os::KEYEVENTF_SCANCODE);
        });
        std::set<unsigned> released;
        for (auto it = last.base(); it != log.end(); ++it)
            if (it->is_key && !it->down && !(it->flags & os::KEYEVENTF_SCANCODE)) released.insert(it->vk);
        return released;
    }

    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
    sim::SimulatedDriver driver;
    sim::DriverScope driver_scope{driver};
    TempFolder temp;
    fs::path data = temp.path() / "data";
    fs::path bundle = temp.path() / "bundle";
    fs::path install = temp.path() / "bundle";
    input::ScopedDriverFolders folders{{data, bundle, install}};
};

}  // namespace input_test
