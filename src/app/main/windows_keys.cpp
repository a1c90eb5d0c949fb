// The Windows virtual key of a key the user pressed in a Qt window.
#include "windows_keys.h"

#include <QKeyEvent>

#include <map>

namespace app {
namespace {

constexpr unsigned VK_F1 = 0x70;
constexpr unsigned VK_F6 = 0x75;
constexpr unsigned VK_F12 = 0x7B;
constexpr unsigned VK_NUMPAD0 = 0x60;

const std::map<int, unsigned> kNamedKeys{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},    {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},     {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},      {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},   {Qt::Key_NumLock, 0x90},
};

}  // namespace

std::optional<unsigned> windows_vk(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const unsigned digit = static_cast<unsigned>(key - Qt::Key_0);
        return (event.modifiers() & Qt::KeypadModifier) ? VK_NUMPAD0 + digit : 0x30 + digit;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 0x41 + static_cast<unsigned>(key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + static_cast<unsigned>(key - Qt::Key_F1);
    if (const auto named = kNamedKeys.find(key); named != kNamedKeys.end()) return named->second;
    return std::nullopt;
}

bool is_hotkey_key(unsigned vk) { return vk >= VK_F6 && vk <= VK_F12; }

}  // namespace app
