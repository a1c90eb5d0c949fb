// The test window on user32 and gdi32: one window class whose procedure paints the picture for
// WM_PAINT (and for WM_PRINTCLIENT when asked to) and records input and posted messages.
#include "client_window.h"

#include <algorithm>
#include <cstdio>

#include "fixtures.h"
#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace win32_test {

struct ClientWindowAccess {
    static void paint(const ClientWindow& window, HDC dc) {
        auto fill = [dc](int left, int top, int right, int bottom, Colour colour) {
            RECT area{left, top, right, bottom};
            HBRUSH brush = CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
            FillRect(dc, &area, brush);
            DeleteObject(brush);
        };
        fill(0, 0, kClientWidth, kClientHeight, window.options_.background);
        fill(kClientWidth / 2, kClientHeight / 2, kClientWidth, kClientHeight, kQuarterColour);
        fill(kMarkerLeft, kMarkerTop, kMarkerLeft + kMarkerSize, kMarkerTop + kMarkerSize, kMarkerColour);
    }

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* window = reinterpret_cast<ClientWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (!window) return DefWindowProcW(hwnd, message, wparam, lparam);
        switch (message) {
            case WM_PAINT: {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(hwnd, &ps);
                paint(*window, dc);
                EndPaint(hwnd, &ps);
                return 0;
            }
            case WM_PRINTCLIENT:
                if (!window->options_.handles_print_client) break;
                paint(*window, reinterpret_cast<HDC>(wparam));
                return 0;
            case WM_ERASEBKGND:
                return 1;
            case WM_KEYDOWN:
            case WM_KEYUP:
            case WM_SYSKEYDOWN:
            case WM_SYSKEYUP:
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
            case WM_INPUTLANGCHANGEREQUEST:
                window->received_.push_back({message, wparam, lparam});
                break;
            default:
                if (message >= WM_APP) {
                    window->received_.push_back({message, wparam, lparam});
                    return 0;
                }
        }
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
};

namespace {

void register_class() {
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = ClientWindowAccess::procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        std::wstring name = os::win32::widen(kClientClass);
        wc.lpszClassName = name.c_str();
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
}

}  // namespace

Colour pixel(const os::Bgra& image, int x, int y) {
    std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.bytes[at + 2], image.bytes[at + 1], image.bytes[at]};
}

std::string describe_colour(const Colour& colour) {
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%d, %d, %d)", colour.red, colour.green, colour.blue);
    return text;
}

ClientWindow::ClientWindow(WindowOptions options) : options_(std::move(options)) {
    register_class();
    DWORD style = WS_OVERLAPPEDWINDOW;
    DWORD ex_style = options_.tool_window ? WS_EX_TOOLWINDOW : 0;
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, ex_style);
    HWND hwnd =
        CreateWindowExW(ex_style, os::win32::widen(kClientClass).c_str(), os::win32::widen(options_.title).c_str(),
                        style, options_.x, options_.y, frame.right - frame.left, frame.bottom - frame.top,
                        os::win32::to_hwnd(options_.owner), nullptr, GetModuleHandleW(nullptr), this);
    hwnd_ = os::win32::from_native(hwnd);
    if (!hwnd) return;
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    pump_for(0.2);
}

ClientWindow::~ClientWindow() {
    if (hwnd_) DestroyWindow(os::win32::to_hwnd(hwnd_));
}

Colour ClientWindow::expected(int x, int y) const {
    if (x >= kMarkerLeft && x < kMarkerLeft + kMarkerSize && y >= kMarkerTop && y < kMarkerTop + kMarkerSize) {
        return kMarkerColour;
    }
    if (x >= kClientWidth / 2 && y >= kClientHeight / 2) return kQuarterColour;
    return options_.background;
}

std::vector<os::Point> ClientWindow::probe_points() {
    return {{0, 0},
            {kClientWidth - 1, 0},
            {0, kClientHeight - 1},
            {kClientWidth - 1, kClientHeight - 1},
            {kMarkerLeft, kMarkerTop},
            {kMarkerLeft - 1, kMarkerTop},
            {kMarkerLeft + kMarkerSize - 1, kMarkerTop + kMarkerSize - 1},
            {kMarkerLeft + kMarkerSize, kMarkerTop + kMarkerSize - 1},
            {kClientWidth / 2, kClientHeight / 2},
            {kClientWidth / 2 - 1, kClientHeight / 2}};
}

bool ClientWindow::has_received(unsigned message) const {
    return std::any_of(received_.begin(), received_.end(),
                       [message](const Received& r) { return r.message == message; });
}

}  // namespace win32_test
