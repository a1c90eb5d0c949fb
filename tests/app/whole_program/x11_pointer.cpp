// XTEST through the system's shared libraries, loaded at run time: the build needs no X headers.
#include "x11_pointer.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace app_test {

namespace {

struct Display;
using Window = unsigned long;
using Atom = unsigned long;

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
    Window (*root)(Display*) = symbol<Window (*)(Display*)>(x11, "XDefaultRootWindow");
    int (*query_tree)(Display*, Window, Window*, Window*, Window**, unsigned*) =
        symbol<int (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>(x11, "XQueryTree");
    Atom (*intern_atom)(Display*, const char*, int) = symbol<Atom (*)(Display*, const char*, int)>(x11, "XInternAtom");
    int (*get_property)(Display*, Window, Atom, long, long, int, Atom, Atom*, int*, unsigned long*, unsigned long*,
                        unsigned char**) =
        symbol<int (*)(Display*, Window, Atom, long, long, int, Atom, Atom*, int*, unsigned long*, unsigned long*,
                       unsigned char**)>(x11, "XGetWindowProperty");
    int (*x_free)(void*) = symbol<int (*)(void*)>(x11, "XFree");
    Display* display = open_display(nullptr);

    // The text of a window's property of any type; empty when it has none.
    std::string text_property(Window window, Atom property) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        std::string text;
        if (get_property(display, window, property, 0, 1024, 0, 0, &type, &format, &items, &left, &data) == 0 && data) {
            if (format == 8) text.assign(reinterpret_cast<const char*>(data), items);
            x_free(data);
        }
        return text;
    }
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

bool X11Pointer::shows_window_titled(const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (x_->query_tree(x_->display, x_->root(x_->display), &root, &parent, &children, &count) == 0) return false;
    const Atom names[] = {x_->intern_atom(x_->display, "_NET_WM_NAME", 0), x_->intern_atom(x_->display, "WM_NAME", 0)};
    bool shown = false;
    for (unsigned i = 0; i < count && !shown; ++i)
        for (const Atom name : names) shown = shown || x_->text_property(children[i], name) == title;
    if (children) x_->x_free(children);
    return shown;
}

void X11Pointer::click(QPoint screen_point) {
    x_->motion(x_->display, -1, screen_point.x(), screen_point.y(), 0);
    x_->button(x_->display, 1, 1, 0);
    x_->button(x_->display, 1, 0, 0);
    x_->sync(x_->display, 0);
}

}  // namespace app_test
