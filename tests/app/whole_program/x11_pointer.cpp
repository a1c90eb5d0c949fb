// XTEST through the system's shared libraries, loaded at run time: the build needs no X headers.
#include "x11_pointer.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace app_test {

namespace {

struct Display;

template <class Function>
Function symbol(void* library, const char* name) {
    void* found = library != nullptr ? ::dlsym(library, name) : nullptr;
    if (found == nullptr) throw std::runtime_error(std::string("no ") + name + " in the X libraries");
    return reinterpret_cast<Function>(found);
}

}  // namespace

struct X11Pointer::Library {
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = ::dlopen("libXtst.so.6", RTLD_NOW);
    Display* (*open_display)(const char*) = symbol<Display* (*)(const char*)>(x11, "XOpenDisplay");
    int (*close_display)(Display*) = symbol<int (*)(Display*)>(x11, "XCloseDisplay");
    int (*sync)(Display*, int) = symbol<int (*)(Display*, int)>(x11, "XSync");
    int (*motion)(Display*, int, int, int, unsigned long) =
        symbol<int (*)(Display*, int, int, int, unsigned long)>(xtst, "XTestFakeMotionEvent");
    int (*button)(Display*, unsigned, int, unsigned long) =
        symbol<int (*)(Display*, unsigned, int, unsigned long)>(xtst, "XTestFakeButtonEvent");
    Display* display = open_display(nullptr);
};

X11Pointer::X11Pointer() : x_(new Library) {
    if (x_->display == nullptr) {
        delete x_;
        throw std::runtime_error("no X display");
    }
}

X11Pointer::~X11Pointer() {
    x_->close_display(x_->display);
    delete x_;
}

void X11Pointer::click(QPoint screen_point) {
    x_->motion(x_->display, -1, screen_point.x(), screen_point.y(), 0);
    x_->button(x_->display, 1, 1, 0);
    x_->button(x_->display, 1, 0, 0);
    x_->sync(x_->display, 0);
}

}  // namespace app_test
