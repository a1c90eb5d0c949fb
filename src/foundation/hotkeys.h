// Global hotkeys: one function key watched system-wide on a thread of its own, so that the user can
// control the tool while the game has the keyboard focus. Watched through the system's hotkey and
// hook facilities, never through the input driver, so the keyboard is never swallowed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace foundation::hotkeys {

// The keys that can be watched, by name, with their virtual-key codes.
inline const std::map<std::string, unsigned> VK_BY_NAME{{"F6", 0x75}, {"F7", 0x76},  {"F8", 0x77}, {"F9", 0x78},
                                                        {"F10", 0x79}, {"F11", 0x7A}, {"F12", 0x7B}};

class GlobalHotkey {
public:
    // `name` in any letter case; a name outside VK_BY_NAME throws KeyNameError. Not started.
    GlobalHotkey(const std::string& name, std::function<void()> callback);
    // Stops the watching; a thread that does not end in time is left to end on its own.
    ~GlobalHotkey();
    GlobalHotkey(const GlobalHotkey&) = delete;
    GlobalHotkey& operator=(const GlobalHotkey&) = delete;

    // Starts the thread: a registered hotkey, or a low-level keyboard hook when registration fails.
    void start();
    // Ends the watching and waits at most 1.5 s for the thread, unless called on that thread.
    void stop();

    const std::string& name_key() const;
    unsigned vk() const;
    // False until the key is watched, then true for good.
    bool ok() const;
    // "" until the key is watched, then "hotkey" or "hook".
    std::string mode() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace foundation::hotkeys
