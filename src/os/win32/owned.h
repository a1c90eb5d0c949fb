// Ownership of one system object: released by `Release` when the owner goes, unless it is null.
#pragma once

#include <utility>

namespace os::win32 {

template <class Object, auto Release>
class Owned {
public:
    Owned() = default;
    explicit Owned(Object object) : object_(object) {}
    ~Owned() {
        if (object_) Release(object_);
    }
    Owned(Owned&& other) noexcept : object_(std::exchange(other.object_, Object{})) {}
    Owned& operator=(Owned&& other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    Object get() const { return object_; }
    // For the calls that hand an object back through a pointer.
    Object* out() { return &object_; }
    // Gives the object up to whoever takes it over (the system, for clipboard memory).
    Object release() { return std::exchange(object_, Object{}); }

private:
    Object object_{};
};

}  // namespace os::win32
