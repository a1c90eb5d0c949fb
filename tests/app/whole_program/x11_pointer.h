// Real pointer input on the X server the test runs under: moves and clicks go through the XTEST
// extension, so they reach the program the way a person's mouse does. It also sees the top-level
// windows of every program on that server by their titles.
#pragma once

#include <QPoint>

#include <string>

namespace app_test {

class X11Pointer {
public:
    // Opens the display named by DISPLAY; throws when the X libraries or the display are missing.
    X11Pointer();
    ~X11Pointer();
    X11Pointer(const X11Pointer&) = delete;
    X11Pointer& operator=(const X11Pointer&) = delete;

    // Moves to `screen_point`, presses and releases the left button.
    void click(QPoint screen_point);
    // Whether a top-level window of any program shows exactly this title.
    bool shows_window_titled(const std::string& title);

private:
    struct Library;
    Library* x_;
};

}  // namespace app_test
