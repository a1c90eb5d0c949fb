// The driver's key tables and zeroed stroke records.
#include "input/interception_types.h"

#include <cstring>

namespace input::interception {

InterceptionMouseStroke mouse_stroke() {
    InterceptionMouseStroke stroke;
    std::memset(&stroke, 0, sizeof stroke);
    return stroke;
}

InterceptionStroke key_stroke(std::uint16_t code, std::uint16_t state) {
    InterceptionStroke stroke;
    std::memset(&stroke, 0, sizeof stroke);
    stroke.key.code = code;
    stroke.key.state = state;
    return stroke;
}

const std::map<std::string, std::uint16_t> SCAN_CODES{
    {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 6}, {"6", 7}, {"7", 8}, {"8", 9}, {"9", 10}, {"0", 11},
    {"backspace", 14}, {"numlock", 69},
    {"num0", 82}, {"num1", 79}, {"num2", 80}, {"num3", 81}, {"num4", 75},
    {"num5", 76}, {"num6", 77}, {"num7", 71}, {"num8", 72}, {"num9", 73},
    {"esc", 1}, {"enter", 28}, {"space", 57}, {"tab", 15},
    {"alt", 56}, {"ctrl", 29}, {"shift", 42},
    {"a", 30}, {"e", 18}, {"k", 37}, {"p", 25}, {"i", 23}, {"q", 16},
    {"f1", 59}, {"f2", 60}, {"f3", 61}, {"f4", 62}, {"f5", 63}, {"f6", 64}, {"f7", 65}, {"f8", 66}, {"f9", 67},
};

const std::set<unsigned> EXTENDED_VK{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
                                     0x28, 0x2D, 0x2E, 0x5B, 0x5C, 0xA3, 0xA5};

}  // namespace input::interception
