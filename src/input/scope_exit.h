// Runs a clean-up on every way out of a scope (unless dismissed); the clean-up's own failure is
// swallowed, since a release must never replace the error that is already on its way out.
#pragma once

#include <utility>

namespace input {

template <class Cleanup>
class ScopeExit {
public:
    explicit ScopeExit(Cleanup cleanup) : cleanup_(std::move(cleanup)) {}
    ~ScopeExit() {
        if (!active_) return;
        try {
            cleanup_();
        } catch (...) {
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    // The scope ends normally and the caller does the clean-up itself, with its errors.
    void dismiss() { active_ = false; }

private:
    Cleanup cleanup_;
    bool active_ = true;
};

}  // namespace input
