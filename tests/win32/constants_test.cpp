// The boundary's constants carry Windows' values. Each is read before the SDK's macro of the same
// name takes the name over, and compared with that macro once the SDK is in: a compile-time test.
#include "os/capture.h"
#include "os/file.h"
#include "os/foreground.h"
#include "os/hotkey.h"
#include "os/input.h"
#include "os/keyboard_layout.h"
#include "os/process.h"
#include "os/process_start.h"
#include "os/system.h"
#include "os/types.h"
#include "os/window.h"

// clang-format off
#define BOUNDARY_CONSTANTS(X) \
    X(PW_RENDERFULLCONTENT) X(ASFW_ANY) X(LSFW_LOCK) X(LSFW_UNLOCK) \
    X(WM_KEYDOWN) X(WM_KEYUP) X(WM_SYSKEYDOWN) X(WM_SYSKEYUP) X(WM_HOTKEY) X(WM_QUIT) X(PM_NOREMOVE) X(PM_REMOVE) \
    X(MOD_ALT) X(MOD_CONTROL) X(MOD_SHIFT) X(MOD_WIN) X(MOD_NOREPEAT) X(WH_KEYBOARD_LL) X(HC_ACTION) \
    X(LLKHF_EXTENDED) X(LLKHF_INJECTED) X(LLKHF_UP) X(INPUT_MOUSE) X(INPUT_KEYBOARD) \
    X(KEYEVENTF_EXTENDEDKEY) X(KEYEVENTF_KEYUP) X(KEYEVENTF_UNICODE) X(KEYEVENTF_SCANCODE) \
    X(MOUSEEVENTF_MOVE) X(MOUSEEVENTF_LEFTDOWN) X(MOUSEEVENTF_LEFTUP) X(MOUSEEVENTF_RIGHTDOWN) X(MOUSEEVENTF_RIGHTUP) \
    X(MOUSEEVENTF_VIRTUALDESK) X(MOUSEEVENTF_ABSOLUTE) X(MAPVK_VK_TO_VSC) X(MAPVK_VSC_TO_VK) \
    X(VK_BACK) X(VK_RETURN) X(VK_SHIFT) X(VK_CONTROL) X(VK_MENU) X(VK_ESCAPE) X(VK_NUMLOCK) X(VK_LSHIFT) X(VK_RSHIFT) \
    X(VK_LCONTROL) X(VK_RCONTROL) X(VK_LMENU) X(VK_RMENU) X(VK_LBUTTON) X(VK_RBUTTON) X(KLF_ACTIVATE) \
    X(PROCESS_QUERY_INFORMATION) X(PROCESS_VM_READ) X(PROCESS_QUERY_LIMITED_INFORMATION) X(TH32CS_SNAPPROCESS) \
    X(CREATE_NO_WINDOW) X(PROCESS_PER_MONITOR_DPI_AWARE) X(SM_CXSCREEN) X(SM_CYSCREEN) \
    X(SM_XVIRTUALSCREEN) X(SM_YVIRTUALSCREEN) X(SM_CXVIRTUALSCREEN) X(SM_CYVIRTUALSCREEN) X(MB_OK) X(MB_ICONWARNING) X(IDOK) \
    X(ERROR_SUCCESS) X(ERROR_FILE_NOT_FOUND) X(ERROR_ACCESS_DENIED) X(ERROR_INVALID_HANDLE) X(ERROR_ALREADY_EXISTS) \
    X(ERROR_HOTKEY_ALREADY_REGISTERED) X(ERROR_INVALID_WINDOW_HANDLE) X(GW_HWNDNEXT) X(GW_OWNER) X(GWL_STYLE) X(GWL_EXSTYLE) \
    X(WS_EX_TOOLWINDOW) X(SW_SHOW) X(SW_MINIMIZE) X(SW_RESTORE) X(SWP_NOSIZE) X(SWP_NOMOVE) X(SWP_NOACTIVATE) X(SWP_SHOWWINDOW) \
    X(WM_INPUTLANGCHANGEREQUEST) X(GENERIC_WRITE) X(FILE_SHARE_READ) X(FILE_SHARE_WRITE) X(FILE_SHARE_DELETE) \
    X(CREATE_NEW) X(CREATE_ALWAYS) X(FILE_ATTRIBUTE_NORMAL) X(ERROR_PATH_NOT_FOUND) \
    X(ERROR_WRITE_FAULT) X(ERROR_FILE_EXISTS) X(ERROR_DISK_FULL)
// clang-format on

#define READ_BOUNDARY_VALUE(name) constexpr auto boundary_##name = os::name;
BOUNDARY_CONSTANTS(READ_BOUNDARY_VALUE)

// The three whose SDK values are pointers, checked before the SDK takes their names.
static_assert(os::HWND_TOP == 0);
static_assert(os::INVALID_HANDLE_VALUE == static_cast<os::Handle>(-1));
static_assert(os::DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 == -4);

#include "os/win32/sdk.h"

#include <shellscalingapi.h>
#include <tlhelp32.h>

#define COMPARE_WITH_SDK(name) static_assert(boundary_##name == (name), #name " differs from the SDK");
BOUNDARY_CONSTANTS(COMPARE_WITH_SDK)

// The records handed to the system have its layout's members in its order.
static_assert(sizeof(os::KbdLLHookStruct) == sizeof(KBDLLHOOKSTRUCT));
