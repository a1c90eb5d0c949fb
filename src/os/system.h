// System facts: tick count, administrator test, DPI, screen metrics, registry, named mutex,
// message box, environment and the program's own file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "os/types.h"

namespace os {

std::uint64_t get_tick_count64();
// IsUserAnAdmin of shell32.
bool is_user_an_admin();

// The three ways of making the process DPI aware. An empty optional means the function is not
// available on this system; otherwise whether the call succeeded.
inline constexpr std::intptr_t DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 = -4;
inline constexpr int PROCESS_PER_MONITOR_DPI_AWARE = 2;
std::optional<bool> set_process_dpi_awareness_context(std::intptr_t context);
std::optional<bool> set_process_dpi_awareness(int awareness);
bool set_process_dpi_aware();
// GetDpiForWindow / GetDpiForSystem; empty when the function is not available.
std::optional<unsigned> get_dpi_for_window(Hwnd hwnd);
std::optional<unsigned> get_dpi_for_system();

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_XVIRTUALSCREEN = 76;
inline constexpr int SM_YVIRTUALSCREEN = 77;
inline constexpr int SM_CXVIRTUALSCREEN = 78;
inline constexpr int SM_CYVIRTUALSCREEN = 79;
int get_system_metrics(int index);

enum class RegistryRoot { LocalMachine, CurrentUser };
// RegOpenKeyExW (read) + RegQueryValueExW + RegCloseKey of a REG_DWORD or REG_QWORD value;
// empty when the key or value is missing, unreadable or not a number.
std::optional<std::uint64_t> reg_query_number(RegistryRoot root, const std::string& subkey,
                                              const std::string& value);

// CreateMutexW without security attributes. A handle also when the mutex exists already;
// then get_last_error() is ERROR_ALREADY_EXISTS. 0 when it cannot be created.
Handle create_mutex(bool initial_owner, const std::string& name);

inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr int IDOK = 1;
// MessageBoxW: blocks until the user closes it; the id of the button pressed.
int message_box(Hwnd owner, const std::string& text, const std::string& caption, unsigned type);

// GetEnvironmentVariableW; empty when unset.
std::optional<std::string> get_environment_variable(const std::string& name);
// The user's home folder (USERPROFILE on Windows).
std::string home_folder();
// GetModuleFileNameW(NULL): the full path of the running program.
std::string get_module_file_name();
// GetSystemDirectoryW, such as "C:\Windows\system32": the same for every user, where the
// Windows folder of a remote-desktop session host may be the user's own.
std::string get_system_directory();
// One line naming the operating system: system name, release and version.
std::string system_description();

}  // namespace os
