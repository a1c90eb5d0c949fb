// The system input queue (SendInput, keybd_event, mouse_event), the cursor and key state.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "os/types.h"

namespace os {

inline constexpr std::uint32_t INPUT_MOUSE = 0;
inline constexpr std::uint32_t INPUT_KEYBOARD = 1;

inline constexpr std::uint32_t KEYEVENTF_EXTENDEDKEY = 0x0001;
inline constexpr std::uint32_t KEYEVENTF_KEYUP = 0x0002;
inline constexpr std::uint32_t KEYEVENTF_UNICODE = 0x0004;
inline constexpr std::uint32_t KEYEVENTF_SCANCODE = 0x0008;

inline constexpr std::uint32_t MOUSEEVENTF_MOVE = 0x0001;
inline constexpr std::uint32_t MOUSEEVENTF_LEFTDOWN = 0x0002;
inline constexpr std::uint32_t MOUSEEVENTF_LEFTUP = 0x0004;
inline constexpr std::uint32_t MOUSEEVENTF_RIGHTDOWN = 0x0008;
inline constexpr std::uint32_t MOUSEEVENTF_RIGHTUP = 0x0010;
inline constexpr std::uint32_t MOUSEEVENTF_VIRTUALDESK = 0x4000;
inline constexpr std::uint32_t MOUSEEVENTF_ABSOLUTE = 0x8000;

// The fields of Windows' KEYBDINPUT and MOUSEINPUT, in their order.
struct KeybdInput {
    std::uint16_t wVk = 0;
    std::uint16_t wScan = 0;
    std::uint32_t dwFlags = 0;
    std::uint32_t time = 0;
    std::uintptr_t dwExtraInfo = 0;
};

struct MouseInput {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::uint32_t mouseData = 0;
    std::uint32_t dwFlags = 0;
    std::uint32_t time = 0;
    std::uintptr_t dwExtraInfo = 0;
};

// One INPUT record: `type` says which of the two members counts.
struct InputRecord {
    std::uint32_t type = INPUT_KEYBOARD;
    KeybdInput ki{};
    MouseInput mi{};

    static InputRecord key(KeybdInput k) { return {INPUT_KEYBOARD, k, {}}; }
    static InputRecord mouse(MouseInput m) { return {INPUT_MOUSE, {}, m}; }
};

// SendInput: the number of events inserted into the input stream.
unsigned send_input(const std::vector<InputRecord>& inputs);
void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags, std::uintptr_t extra);
void mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::uint32_t data, std::uintptr_t extra);

bool set_cursor_pos(int x, int y);
std::optional<Point> get_cursor_pos();

inline constexpr unsigned MAPVK_VK_TO_VSC = 0;
inline constexpr unsigned MAPVK_VSC_TO_VK = 1;
unsigned map_virtual_key(unsigned code, unsigned map_type);

// GetAsyncKeyState: bit 0x8000 set while the key is down.
std::int16_t get_async_key_state(int vk);
// GetKeyState: bit 0x8000 down, bit 0 toggled (NumLock, CapsLock).
std::int16_t get_key_state(int vk);

inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_NUMLOCK = 0x90;
inline constexpr int VK_LSHIFT = 0xA0;
inline constexpr int VK_RSHIFT = 0xA1;
inline constexpr int VK_LCONTROL = 0xA2;
inline constexpr int VK_RCONTROL = 0xA3;
inline constexpr int VK_LMENU = 0xA4;
inline constexpr int VK_RMENU = 0xA5;
inline constexpr int VK_LBUTTON = 0x01;
inline constexpr int VK_RBUTTON = 0x02;

}  // namespace os
