// Writing a snapshot.
#include "app/support/snapshot.h"

#include <algorithm>
#include <exception>

#include "app/support/data_paths.h"
#include "app/support/file_copies.h"
#include "app/support/machine_report.h"
#include "app/support/text_files.h"
#include "app/support/zip_folder.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "foundation/text.h"
#include "foundation/window_discovery.h"
#include "os/clock.h"

namespace app::support {

namespace fs = std::filesystem;
namespace files = foundation::files;
using foundation::text::lower;

namespace {

constexpr std::size_t kNewestLooked = 24;
constexpr std::size_t kNewestTaken = 12;

std::string folder_name() {
    const std::tm local = os::now().local;
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    return "v" + foundation::config::APP_VERSION.get() + "_" + stamp;
}

bool is_useful(const std::string& name) {
    const std::string key = lower(name);
    return std::any_of(USEFUL_SHOTS.begin(), USEFUL_SHOTS.end(), [&](std::string_view useful) { return key == useful; });
}

std::string list_or_none(const std::vector<std::string>& names) {
    if (names.empty()) return "ไม่มี";
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// An image write that fails, the encoder's own errors included, leaves the window uncaptured.
bool wrote_image(const fs::path& path, const cv::Mat& frame) {
    try {
        return foundation::paths::encode_to_file(path, frame);
    } catch (const cv::Exception&) {
        return false;
    }
}

// One "game<n>.png" per window captured now, else "game<n>.txt" saying why not; the names of
// the pictures written.
std::vector<std::string> capture_windows(const fs::path& folder, const BusyCheck& busy) {
    fs::create_directories(folder);
    std::vector<std::string> captures;
    for (const auto& window : foundation::window::find_game_windows()) {
        const std::string stem = "game" + std::to_string(window.index);
        const fs::path note = folder / (stem + ".txt");
        if (busy && busy()) {
            write_text_file(note, "ไม่ได้จับภาพ กำลังเก็บของอยู่");
            continue;
        }
        std::string why = "เขียนไฟล์ภาพไม่ได้";
        try {
            if (wrote_image(folder / (stem + ".png"), foundation::capture::grab_bgr(window))) {
                captures.push_back(stem + ".png");
                continue;
            }
        } catch (const std::exception& error) {
            why = error.what();
        }
        write_text_file(note, why);
    }
    return captures;
}

}  // namespace

std::vector<std::string> _copy_recent_shots(const fs::path& dest) {
    const fs::path source = screenshot_dir();
    fs::create_directories(dest);
    if (!fs::is_directory(source)) return {};

    struct Shot {
        fs::path path;
        std::string name;
        fs::file_time_type modified;
    };
    std::vector<Shot> shots;
    for (const auto& entry : fs::directory_iterator(source)) {
        std::string name = files::to_utf8(entry.path().filename());
        if (!fs::is_regular_file(entry.symlink_status()) || !lower(name).ends_with(".png")) continue;
        shots.push_back({entry.path(), std::move(name), entry.last_write_time()});
    }
    std::stable_sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.modified > b.modified; });

    std::vector<std::string> copied;
    for (std::size_t i = 0; i < std::min(shots.size(), kNewestLooked); ++i) {
        const Shot& shot = shots[i];
        if (!is_useful(shot.name) && copied.size() >= kNewestTaken) continue;
        if (copy_with_times(shot.path, dest / shot.path.filename())) copied.push_back(shot.name);
    }
    return copied;
}

fs::path write_snapshot(const std::string& log_text, const ordered_json& settings, const ordered_json& extra,
                        const BusyCheck& busy) {
    const std::string name = folder_name();
    const fs::path folder = SNAPSHOT_DIR() / files::from_utf8(name);
    fs::create_directories(folder);

    write_text_file(folder / "info.txt", collect_info(settings, extra));
    write_text_file(folder / "log.txt", strip_trailing_space(log_text) + "\n");
    std::error_code error;
    if (fs::exists(LOG_PATH(), error)) copy_with_times(LOG_PATH(), folder / "bot.log");
    const std::vector<std::string> shots = _copy_recent_shots(folder / "shots");
    const std::vector<std::string> captures = capture_windows(folder / "windows", busy);
    write_text_file(folder / "readme.txt", "ส่งโฟลเดอร์นี้หรือไฟล์ zip มาได้ ไม่ต้องส่งทั้งโปรแกรม\n"
                                           "รูปจอเกมตอนนี้: " + list_or_none(captures) + "\n"
                                           "รูปเก่าจากบอท: " + list_or_none(shots) + "\n");
    return zip_folder(SNAPSHOT_DIR(), name);
}

}  // namespace app::support
