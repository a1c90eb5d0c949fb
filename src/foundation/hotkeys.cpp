// The hotkey thread: its message loop over a registered hotkey or a low-level keyboard hook.
#include "foundation/hotkeys.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "foundation/errors.h"
#include "foundation/text.h"
#include "os/hotkey.h"

namespace foundation::hotkeys {

namespace {

constexpr int kHotkeyIdBase = 0x564F00;
constexpr auto kPollPause = std::chrono::milliseconds(30);
constexpr auto kStopWait = std::chrono::milliseconds(1500);

enum class Mode { None, Hotkey, Hook };

unsigned vk_of(const std::string& upper_name) {
    const auto it = VK_BY_NAME.find(upper_name);
    if (it == VK_BY_NAME.end()) throw KeyNameError(upper_name);
    return it->second;
}

}  // namespace

struct GlobalHotkey::State {
    std::string name_key;
    std::function<void()> callback;
    unsigned vk = 0;
    int hotkey_id = 0;
    std::atomic<bool> ok{false};
    std::atomic<Mode> mode{Mode::None};

    std::mutex lock;
    std::condition_variable changed;
    bool alive = true;
    bool started = false;
    bool finished = false;
    std::thread::id thread_id;

    bool is_alive() {
        std::lock_guard guard(lock);
        return alive;
    }

    // The pause between empty polls; a stop ends it at once.
    void pause() {
        std::unique_lock guard(lock);
        changed.wait_for(guard, kPollPause, [this] { return !alive; });
    }

    // The callback's own errors never end the watching.
    void press() {
        try {
            callback();
        } catch (...) {
        }
    }

    // Polls the thread's queue until stopped: straight on after a message, a pause after none.
    template <class OnMessage>
    void message_loop(OnMessage on_message) {
        while (is_alive()) {
            os::Msg message;
            if (os::peek_message(message, 0, 0, 0, os::PM_REMOVE))
                on_message(message);
            else
                pause();
        }
    }

    bool run_register() {
        if (!os::register_hot_key(0, hotkey_id, os::MOD_NOREPEAT, vk)) return false;
        mode = Mode::Hotkey;
        ok = true;
        struct Unregister {
            int id;
            ~Unregister() { os::unregister_hot_key(0, id); }
        } unregister{hotkey_id};
        // A hotkey registered without a window reaches only this thread, and it registers one key.
        message_loop([this](const os::Msg& message) {
            if (message.message == os::WM_HOTKEY) {
                press();
            } else {
                os::translate_message(message);
                os::dispatch_message(message);
            }
        });
        return true;
    }

    void run_hook() {
        const unsigned watched = vk;
        os::HookProc proc = [this, watched](int code, std::uintptr_t kind, std::intptr_t event) -> std::intptr_t {
            if (code == os::HC_ACTION && (kind == os::WM_KEYDOWN || kind == os::WM_SYSKEYDOWN) &&
                reinterpret_cast<const os::KbdLLHookStruct*>(event)->vkCode == watched) {
                press();
                return 1;  // swallowed: no other hook and no window sees this key-down
            }
            return os::call_next_hook_ex(0, code, kind, event);
        };
        const os::Handle hook = os::set_windows_hook_ex(os::WH_KEYBOARD_LL, std::move(proc), os::get_module_handle(), 0);
        if (hook == 0) return;
        mode = Mode::Hook;
        ok = true;
        struct Unhook {
            os::Handle hook;
            ~Unhook() { os::unhook_windows_hook_ex(hook); }
        } unhook{hook};
        message_loop([](const os::Msg& message) {
            os::translate_message(message);
            os::dispatch_message(message);
        });
    }

    void run() {
        try {
            if (!run_register()) run_hook();
        } catch (...) {
            // An error inside the loop ends the thread; the registration or hook is already removed.
        }
        std::lock_guard guard(lock);
        finished = true;
        changed.notify_all();
    }
};

GlobalHotkey::GlobalHotkey(const std::string& name, std::function<void()> callback)
    : state_(std::make_shared<State>()) {
    state_->name_key = text::upper(name);
    state_->callback = std::move(callback);
    state_->vk = vk_of(state_->name_key);
    state_->hotkey_id = kHotkeyIdBase + static_cast<int>(state_->vk & 0xFF);
}

GlobalHotkey::~GlobalHotkey() {
    stop();
    if (!thread_.joinable()) return;
    bool finished = false;
    {
        std::lock_guard guard(state_->lock);
        finished = state_->finished && state_->thread_id != std::this_thread::get_id();
    }
    // The thread shares its state, so one that has not ended yet may safely outlive this object.
    if (finished)
        thread_.join();
    else
        thread_.detach();
}

void GlobalHotkey::start() {
    {
        std::lock_guard guard(state_->lock);
        if (state_->started) return;
        state_->started = true;
    }
    std::shared_ptr<State> state = state_;
    thread_ = std::thread([state] {
        {
            std::lock_guard guard(state->lock);
            state->thread_id = std::this_thread::get_id();
        }
        state->run();
    });
}

void GlobalHotkey::stop() {
    std::unique_lock guard(state_->lock);
    state_->alive = false;
    state_->changed.notify_all();
    // A callback that stops its own hotkey cannot wait for its own thread.
    if (!state_->started || state_->thread_id == std::this_thread::get_id()) return;
    state_->changed.wait_for(guard, kStopWait, [this] { return state_->finished; });
}

const std::string& GlobalHotkey::name_key() const { return state_->name_key; }

unsigned GlobalHotkey::vk() const { return state_->vk; }

bool GlobalHotkey::ok() const { return state_->ok; }

std::string GlobalHotkey::mode() const {
    switch (state_->mode.load()) {
        case Mode::Hotkey: return "hotkey";
        case Mode::Hook: return "hook";
        case Mode::None: break;
    }
    return "";
}

}  // namespace foundation::hotkeys
