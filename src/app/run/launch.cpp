// The program's way in and out.
#include "app/run/launch.h"

#include <QTimer>

#include <csignal>
#include <cstdlib>

#include "app/run/worker.h"
#include "app/support/stale_temporaries.h"
#include "foundation/coordinates.h"
#include "foundation/paths.h"
#include "foundation/progress.h"
#include "input/driver_setup.h"
#include "input/modifiers.h"
#include "input/recovery.h"
#include "input/system_queue.h"
#include "os/process.h"
#include "os/system.h"
#include "qt_face/callback_guard.h"
#include "qt_face/look.h"
#include "vision/one_thread.h"

namespace app::run {

namespace {

constexpr int kInterruptLookMs = 50;

os::Handle _instance_mutex = 0;  // held for the life of the process, never closed by the program
volatile std::sig_atomic_t interrupted = 0;

}  // namespace

void _stop_from_console(int) { interrupted = 1; }

bool _claim_single_instance(const std::string& mutex_name) {
    const os::Handle handle = os::create_mutex(false, mutex_name);
    if (handle == 0) return true;  // no guard to be had: the program starts as the only copy
    if (os::get_last_error() == os::ERROR_ALREADY_EXISTS) {
        os::close_handle(handle);
        os::message_box(0,
                        "บอทเปิดอยู่แล้ว เปิดได้ทีละหนึ่งโปรแกรมต่อเครื่อง\n"
                        "ใช้หลายจอให้ติ๊กจอในโปรแกรมเดิม",
                        "Vostrani Bot", os::MB_ICONWARNING);
        return false;
    }
    _instance_mutex = handle;
    return true;
}

void launch(const MainWindowFactory& make_main_window, const std::string& instance_mutex) {
    foundation::window::enable_dpi_awareness();
    vision::recognise_on_one_thread();
    qt_face::ensure_app();
    // A callback of the face that fails is an error line: during a run the log has it.
    qt_face::set_failure_reporter([](const std::string& line) { foundation::progress::error_line(line); });
    foundation::paths::ensure_writable_cwd();
    input::install_alt_release_hook();
    if (!_claim_single_instance(instance_mutex)) return;
    // Only now is this copy the one that writes in its folders.
    support::remove_stale_temporaries();
    if (!input::setup::ensure_ready()) return;

    std::unique_ptr<qt_face::CTk> window = make_main_window();

    interrupted = 0;
    std::signal(SIGINT, _stop_from_console);  // without a handler the program runs on all the same
    QTimer interrupt_look;
    bool interrupt_seen = false;
    QObject::connect(&interrupt_look, &QTimer::timeout, [&] {
        if (!interrupted || interrupt_seen) return;
        interrupt_seen = true;  // a later interrupt does nothing more
        qt_face::CTk* main_window = window.get();
        main_window->after(0, [main_window] { main_window->destroy(); });
    });
    interrupt_look.start(kInterruptLookMs);

    try {
        window->mainloop();
    } catch (...) {
        input::shutdown_hardware();
        throw;
    }
    interrupt_look.stop();
    input::shutdown_hardware();

    if (workers_left_running()) {
        // A run worker outlived the close: it may hold a mouse button and would touch what the
        // process tears down.
        try {
            input::release_mouse_buttons();
        } catch (...) {
        }
        std::quick_exit(0);
    }
}

}  // namespace app::run
