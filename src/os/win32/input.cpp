// The system input queue (SendInput, keybd_event, mouse_event), the cursor and key state, on user32.
#include "os/input.h"

#include "os/win32/sdk.h"

namespace os {
namespace {

INPUT to_native(const InputRecord& record) {
    INPUT input{};
    input.type = record.type;
    if (record.type == INPUT_KEYBOARD) {
        input.ki = {record.ki.wVk, record.ki.wScan, record.ki.dwFlags, record.ki.time, record.ki.dwExtraInfo};
    } else if (record.type == INPUT_MOUSE) {
        input.mi = {record.mi.dx,      record.mi.dy,   record.mi.mouseData,
                    record.mi.dwFlags, record.mi.time, record.mi.dwExtraInfo};
    }
    return input;
}

}  // namespace

unsigned send_input(const std::vector<InputRecord>& inputs) {
    if (inputs.empty()) return 0;
    std::vector<INPUT> native;
    native.reserve(inputs.size());
    for (const InputRecord& record : inputs) native.push_back(to_native(record));
    return SendInput(static_cast<UINT>(native.size()), native.data(), sizeof(INPUT));
}

void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags, std::uintptr_t extra) {
    ::keybd_event(vk, scan, flags, extra);
}

// A relative move's negative offsets travel in the DWORD parameters as two's complement.
void mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::uint32_t data, std::uintptr_t extra) {
    ::mouse_event(flags, static_cast<DWORD>(dx), static_cast<DWORD>(dy), data, extra);
}

bool set_cursor_pos(int x, int y) { return SetCursorPos(x, y) != FALSE; }

std::optional<Point> get_cursor_pos() {
    POINT p{};
    if (!GetCursorPos(&p)) return std::nullopt;
    return Point{p.x, p.y};
}

unsigned map_virtual_key(unsigned code, unsigned map_type) { return MapVirtualKeyW(code, map_type); }

std::int16_t get_async_key_state(int vk) { return GetAsyncKeyState(vk); }

std::int16_t get_key_state(int vk) { return GetKeyState(vk); }

}  // namespace os
