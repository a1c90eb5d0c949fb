// The program's way in and out: one copy per machine, the input driver's go-ahead, the main
// window and its event loop, the console interrupt, and the input shutdown after the loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "qt_face/main_window.h"

namespace app::run {

inline constexpr const char* kInstanceMutexName = "Global\\VostraniStorageBot_SingleInstance";

// Builds the main window on the user-interface thread; its destroy() is the program's close.
using MainWindowFactory = std::function<std::unique_ptr<qt_face::CTk>()>;

// The whole life of the program, on the main thread; returns when the program is to end. Ends
// the process itself (quick_exit) only when a run worker outlived the close.
void launch(const MainWindowFactory& make_main_window, const std::string& instance_mutex = kInstanceMutexName);

// Whether this process may run: it holds the named mutex now, or the mutex cannot be made at all.
// When another copy holds it, the user is told so in a message box first.
bool _claim_single_instance(const std::string& mutex_name = kInstanceMutexName);

// The console interrupt's handler: it only raises a flag, which the user-interface thread looks at
// every 50 ms and answers with the main window's destroy.
void _stop_from_console(int signal);

}  // namespace app::run
