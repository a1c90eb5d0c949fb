// Virtual keys and set-1 scan codes of the US keyboard layout, as the desktop translates them.
#include <tuple>
#include <utility>

#include "sim/desktop_impl.h"

namespace sim {
namespace {

// Keys whose scan code is the same with and without NumLock, and never extended.
constexpr std::pair<unsigned, unsigned> kPlain[] = {
    {0x31, 0x02}, {0x32, 0x03}, {0x33, 0x04}, {0x34, 0x05}, {0x35, 0x06}, {0x36, 0x07}, {0x37, 0x08},
    {0x38, 0x09}, {0x39, 0x0A}, {0x30, 0x0B},
    {'Q', 0x10}, {'W', 0x11}, {'E', 0x12}, {'R', 0x13}, {'T', 0x14}, {'Y', 0x15}, {'U', 0x16},
    {'I', 0x17}, {'O', 0x18}, {'P', 0x19}, {'A', 0x1E}, {'S', 0x1F}, {'D', 0x20}, {'F', 0x21},
    {'G', 0x22}, {'H', 0x23}, {'J', 0x24}, {'K', 0x25}, {'L', 0x26}, {'Z', 0x2C}, {'X', 0x2D},
    {'C', 0x2E}, {'V', 0x2F}, {'B', 0x30}, {'N', 0x31}, {'M', 0x32},
    {0x08, 0x0E}, {0x09, 0x0F}, {0x0D, 0x1C}, {0x1B, 0x01}, {0x20, 0x39}, {0x14, 0x3A},
    {0x90, 0x45}, {0x91, 0x46},
    {0x70, 0x3B}, {0x71, 0x3C}, {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40}, {0x76, 0x41},
    {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44}, {0x7A, 0x57}, {0x7B, 0x58},
    {0xBD, 0x0C}, {0xBB, 0x0D}, {0xDB, 0x1A}, {0xDD, 0x1B}, {0xBA, 0x27}, {0xDE, 0x28}, {0xC0, 0x29},
    {0xDC, 0x2B}, {0xBC, 0x33}, {0xBE, 0x34}, {0xBF, 0x35}, {0x6A, 0x37}, {0x6D, 0x4A}, {0x6B, 0x4E},
};

// The number pad: (digit key with NumLock on, navigation key with it off, scan code).
constexpr std::tuple<unsigned, unsigned, unsigned> kNumpad[] = {
    {0x67u, 0x24u, 0x47u}, {0x68, 0x26, 0x48}, {0x69, 0x21, 0x49}, {0x64, 0x25, 0x4B}, {0x65, 0x0C, 0x4C},
    {0x66, 0x27, 0x4D}, {0x61, 0x23, 0x4F}, {0x62, 0x28, 0x50}, {0x63, 0x22, 0x51}, {0x60, 0x2D, 0x52},
    {0x6E, 0x2E, 0x53},
};

}  // namespace

bool is_extended_vk(unsigned vk) {
    switch (vk) {
        case 0x21: case 0x22: case 0x23: case 0x24: case 0x25: case 0x26: case 0x27: case 0x28:
        case 0x2D: case 0x2E: case 0x5B: case 0x5C: case 0x5D: case 0x6F:
        case os::VK_RCONTROL: case os::VK_RMENU:
            return true;
        default:
            return false;
    }
}

unsigned vk_to_scan(unsigned vk) {
    switch (vk) {
        case os::VK_SHIFT: case os::VK_LSHIFT: return 0x2A;
        case os::VK_RSHIFT: return 0x36;
        case os::VK_CONTROL: case os::VK_LCONTROL: case os::VK_RCONTROL: return 0x1D;
        case os::VK_MENU: case os::VK_LMENU: case os::VK_RMENU: return 0x38;
        case 0x5B: return 0x5B;
        case 0x5C: return 0x5C;
        case 0x5D: return 0x5D;
        case 0x6F: return 0x35;
        default: break;
    }
    for (auto [key, scan] : kPlain)
        if (key == vk) return scan;
    for (auto [digit, nav, scan] : kNumpad)
        if (digit == vk || nav == vk) return scan;
    return 0;
}

unsigned scan_to_vk(unsigned scan, bool extended, bool numlock) {
    switch (scan) {
        case 0x2A: return os::VK_LSHIFT;
        case 0x36: return os::VK_RSHIFT;
        case 0x1D: return extended ? os::VK_RCONTROL : os::VK_LCONTROL;
        case 0x38: return extended ? os::VK_RMENU : os::VK_LMENU;
        case 0x5B: case 0x5C: case 0x5D: return extended ? scan : 0;
        case 0x35: if (extended) return 0x6F; break;
        case 0x1C: return os::VK_RETURN;
        default: break;
    }
    for (auto [digit, nav, code] : kNumpad)
        if (code == scan) return extended || !numlock ? nav : digit;
    for (auto [key, code] : kPlain)
        if (code == scan) return key;
    return 0;
}

unsigned generic_vk(unsigned specific_vk) {
    switch (specific_vk) {
        case os::VK_LSHIFT: case os::VK_RSHIFT: return os::VK_SHIFT;
        case os::VK_LCONTROL: case os::VK_RCONTROL: return os::VK_CONTROL;
        case os::VK_LMENU: case os::VK_RMENU: return os::VK_MENU;
        default: return specific_vk;
    }
}

}  // namespace sim
