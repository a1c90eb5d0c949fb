// The registered Alt release of the input layer.
#include "foundation/alt_release_hook.h"

#include <memory>
#include <mutex>

namespace foundation::window {

namespace {
std::mutex hook_lock;
std::shared_ptr<const std::function<void()>> installed;
}  // namespace

void set_release_alt_hook(std::function<void()> release_alt) {
    auto fresh = release_alt ? std::make_shared<const std::function<void()>>(std::move(release_alt)) : nullptr;
    std::lock_guard lock(hook_lock);
    installed.swap(fresh);
}

namespace detail {

void call_release_alt_hook() noexcept {
    std::shared_ptr<const std::function<void()>> hook;
    {
        std::lock_guard lock(hook_lock);
        hook = installed;
    }
    if (!hook) return;
    try {
        (*hook)();
    } catch (...) {
        // Releasing Alt is clean-up: a failure of the input layer must not end the focus.
    }
}

}  // namespace detail

}  // namespace foundation::window
