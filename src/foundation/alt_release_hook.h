// Lets the input layer, which sits above this one, release Alt by every route after the focus trick.
#pragma once

#include <functional>

namespace foundation::window {

// Installs the input layer's full Alt release; an empty function removes it. Until one is
// installed, the focus trick releases Alt only through the system's own key events.
void set_release_alt_hook(std::function<void()> release_alt);

namespace detail {
// Calls the installed release, if any; its failures are ignored.
void call_release_alt_hook() noexcept;
}  // namespace detail

}  // namespace foundation::window
