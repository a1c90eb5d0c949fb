// The key-name table of the system-queue path.
#include "input/keys.h"

#include "foundation/errors.h"
#include "foundation/text.h"

namespace input {

namespace {

std::map<std::string, unsigned> build_vk_map() {
    std::map<std::string, unsigned> table{{"numlock", 0x90}, {"backspace", 0x08}, {"tab", 0x09}, {"enter", 0x0D},
                                          {"shift", 0x10},   {"ctrl", 0x11},      {"alt", 0x12}, {"esc", 0x1B},
                                          {"space", 0x20},   {"a", 0x41},         {"e", 0x45},   {"i", 0x49},
                                          {"k", 0x4B},       {"p", 0x50},         {"q", 0x51}};
    for (unsigned digit = 0; digit <= 9; ++digit) {
        table[std::to_string(digit)] = 0x30 + digit;
        table["num" + std::to_string(digit)] = 0x60 + digit;
    }
    for (unsigned f = 1; f <= 9; ++f) table["f" + std::to_string(f)] = 0x70 + f - 1;
    return table;
}

}  // namespace

const std::map<std::string, unsigned> VK_MAP = build_vk_map();

unsigned vk_of(const std::string& key) {
    auto found = VK_MAP.find(foundation::text::lower(key));
    if (found == VK_MAP.end()) throw foundation::KeyNameError("ไม่รู้จักปุ่ม: " + key);
    return found->second;
}

}  // namespace input
