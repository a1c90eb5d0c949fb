// The key names the system-queue path knows, with their virtual keys, and the masking key.
#pragma once

#include <map>
#include <string>

namespace input {

// An unassigned virtual key, pressed and released while Alt is held so that the Alt release does
// not count as a lone Alt (which opens the game's menu).
inline constexpr unsigned VK_MASK = 0xE8;

extern const std::map<std::string, unsigned> VK_MAP;

// The virtual key of a name in any letter case; KeyNameError "ไม่รู้จักปุ่ม: <key>" otherwise.
unsigned vk_of(const std::string& key);

}  // namespace input
