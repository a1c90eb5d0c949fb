// The simulated filter driver behind the port: contexts, capture filters, device answers and the
// delivery of accepted strokes to the current desktop as hardware input.
#include "sim/simulated_driver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "sim/desktop.h"
#include "sim/driver_port.h"

namespace sim {
namespace {

// The driver's stroke layouts: a key stroke is code, state, information; a mouse stroke is state,
// flags, rolling, (padding), x, y, information. One stroke buffer holds 20 bytes.
constexpr std::size_t kStrokeSize = 20;
constexpr unsigned kKeyUp = 1;
constexpr unsigned kKeyE0 = 2;
constexpr unsigned kLeftDown = 1, kLeftUp = 2, kRightDown = 4, kRightUp = 8;
constexpr unsigned kMoveAbsolute = 1, kVirtualDesktop = 2;
constexpr unsigned kFilterKeyDown = 1, kFilterKeyUp = 2, kFilterMouseMove = 0x1000;

template <class T>
T read_at(const unsigned char* bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

template <class T>
void write_at(unsigned char* bytes, std::size_t offset, T value) {
    std::memcpy(bytes + offset, &value, sizeof value);
}

DriverStroke decode(const unsigned char* bytes, int device, bool is_key) {
    DriverStroke stroke;
    stroke.device = device;
    stroke.is_key = is_key;
    if (is_key) {
        stroke.code = read_at<std::uint16_t>(bytes, 0);
        stroke.state = read_at<std::uint16_t>(bytes, 2);
    } else {
        stroke.state = read_at<std::uint16_t>(bytes, 0);
        stroke.flags = read_at<std::uint16_t>(bytes, 2);
        stroke.x = read_at<std::int32_t>(bytes, 8);
        stroke.y = read_at<std::int32_t>(bytes, 12);
    }
    return stroke;
}

void encode(const DriverStroke& stroke, unsigned char* bytes) {
    std::memset(bytes, 0, kStrokeSize);
    if (stroke.is_key) {
        write_at<std::uint16_t>(bytes, 0, static_cast<std::uint16_t>(stroke.code));
        write_at<std::uint16_t>(bytes, 2, static_cast<std::uint16_t>(stroke.state));
    } else {
        write_at<std::uint16_t>(bytes, 0, static_cast<std::uint16_t>(stroke.state));
        write_at<std::uint16_t>(bytes, 2, static_cast<std::uint16_t>(stroke.flags));
        write_at<std::int32_t>(bytes, 8, stroke.x);
        write_at<std::int32_t>(bytes, 12, stroke.y);
    }
}

// What the desktop receives when the driver puts a stroke through: real input, not injected.
void deliver(const DriverStroke& stroke) {
    Desktop& desktop = current_desktop();
    if (stroke.is_key) {
        desktop.hardware_key(stroke.code, (stroke.state & kKeyE0) != 0, (stroke.state & kKeyUp) == 0);
        return;
    }
    if (stroke.flags & kMoveAbsolute) {
        os::Point p = desktop.absolute_to_screen(stroke.x, stroke.y, (stroke.flags & kVirtualDesktop) != 0);
        desktop.hardware_mouse_move(p.x, p.y);
    } else if (stroke.x != 0 || stroke.y != 0) {
        os::Point cursor = desktop.cursor();
        desktop.hardware_mouse_move(cursor.x + stroke.x, cursor.y + stroke.y);
    }
    if (stroke.state & kLeftDown) desktop.hardware_mouse_button(MouseButton::Left, true);
    if (stroke.state & kLeftUp) desktop.hardware_mouse_button(MouseButton::Left, false);
    if (stroke.state & kRightDown) desktop.hardware_mouse_button(MouseButton::Right, true);
    if (stroke.state & kRightUp) desktop.hardware_mouse_button(MouseButton::Right, false);
}

std::set<int> numbers(int first, int last) {
    std::set<int> all;
    for (int n = first; n <= last; ++n) all.insert(n);
    return all;
}

std::uintptr_t context_id(void* context) { return reinterpret_cast<std::uintptr_t>(context); }

std::atomic<SimulatedDriver*> g_current{nullptr};

}  // namespace

SimulatedDriver::SimulatedDriver() : keyboards_(numbers(1, 10)), mice_(numbers(11, 20)) {}

void SimulatedDriver::set_running(bool running) {
    std::lock_guard guard(lock_);
    running_ = running;
}

void SimulatedDriver::set_device_numbers(std::set<int> keyboards, std::set<int> mice) {
    std::lock_guard guard(lock_);
    keyboards_ = std::move(keyboards);
    mice_ = std::move(mice);
}

void SimulatedDriver::set_connected(std::set<int> devices) {
    std::lock_guard guard(lock_);
    connected_ = std::move(devices);
}

void SimulatedDriver::set_refusal(std::function<bool(const DriverStroke&)> refuse) {
    std::lock_guard guard(lock_);
    refuse_ = std::move(refuse);
}

void SimulatedDriver::user_mouse_move(double at, int device, int dx, int dy) {
    DriverStroke stroke;
    stroke.is_key = false;
    stroke.x = dx;
    stroke.y = dy;
    queue_user_stroke(at, device, stroke);
}

void SimulatedDriver::user_key(double at, int device, unsigned scan, unsigned state) {
    DriverStroke stroke;
    stroke.code = scan;
    stroke.state = state;
    queue_user_stroke(at, device, stroke);
}

void SimulatedDriver::queue_user_stroke(double at, int device, DriverStroke stroke) {
    stroke.time = at;
    stroke.device = device;
    std::lock_guard guard(lock_);
    auto later = std::upper_bound(user_strokes_.begin(), user_strokes_.end(), at,
                                  [](double time, const DriverStroke& queued) { return time < queued.time; });
    user_strokes_.insert(later, stroke);
}

std::vector<DriverStroke> SimulatedDriver::sent() const {
    std::lock_guard guard(lock_);
    return sent_;
}

void SimulatedDriver::clear_sent() {
    std::lock_guard guard(lock_);
    sent_.clear();
}

int SimulatedDriver::contexts_created() const {
    std::lock_guard guard(lock_);
    return created_;
}

int SimulatedDriver::contexts_open() const {
    std::lock_guard guard(lock_);
    return static_cast<int>(contexts_.size());
}

unsigned SimulatedDriver::filter(int device) const {
    std::lock_guard guard(lock_);
    unsigned all = 0;
    for (const auto& [id, context] : contexts_) {
        auto found = context.filters.find(device);
        if (found != context.filters.end()) all |= found->second;
    }
    return all;
}

void* SimulatedDriver::create_context() {
    std::lock_guard guard(lock_);
    if (!running_) return nullptr;
    std::uintptr_t id = next_context_++;
    contexts_[id] = Context{};
    ++created_;
    return reinterpret_cast<void*>(id);
}

void SimulatedDriver::destroy_context(void* context) {
    std::lock_guard guard(lock_);
    contexts_.erase(context_id(context));
}

bool SimulatedDriver::accepts(const DriverStroke& stroke) const {
    const std::set<int>& kind = stroke.is_key ? keyboards_ : mice_;
    if (!kind.count(stroke.device) || !connected_.count(stroke.device)) return false;
    return !(refuse_ && refuse_(stroke));
}

int SimulatedDriver::send(void* context, int device, const void* strokes, std::uint32_t count) {
    std::vector<DriverStroke> accepted;
    {
        std::lock_guard guard(lock_);
        bool open = contexts_.count(context_id(context)) > 0;
        const auto* bytes = static_cast<const unsigned char*>(strokes);
        for (std::uint32_t i = 0; i < count; ++i) {
            DriverStroke stroke = decode(bytes + i * kStrokeSize, device, device >= 1 && device <= 10);
            stroke.time = current_desktop().monotonic();
            stroke.delivered = open && accepts(stroke);
            sent_.push_back(stroke);
            if (stroke.delivered) accepted.push_back(stroke);
        }
    }
    for (const DriverStroke& stroke : accepted) deliver(stroke);
    return static_cast<int>(accepted.size());
}

int SimulatedDriver::receive(void* context, int device, void* strokes, std::uint32_t count) {
    std::lock_guard guard(lock_);
    auto found = contexts_.find(context_id(context));
    if (found == contexts_.end() || count == 0) return 0;
    std::deque<DriverStroke>& waiting = found->second.captured[device];
    if (waiting.empty()) return 0;
    encode(waiting.front(), static_cast<unsigned char*>(strokes));
    waiting.pop_front();
    return 1;
}

bool SimulatedDriver::caught(const Context& context, const DriverStroke& stroke) {
    auto found = context.filters.find(stroke.device);
    unsigned filter = found == context.filters.end() ? 0 : found->second;
    if (stroke.is_key) return (filter & ((stroke.state & kKeyUp) ? kFilterKeyUp : kFilterKeyDown)) != 0;
    if (stroke.state != 0) return (filter & stroke.state) != 0;
    return (filter & kFilterMouseMove) != 0;
}

// The user's strokes up to the deadline pass by in time order: the first one a filter catches is
// kept for receive, the ones before it reach the desktop as they would without a filter.
int SimulatedDriver::wait_with_timeout(void* context, std::uint32_t milliseconds) {
    std::vector<DriverStroke> passing;
    int device = 0;
    double now = current_desktop().monotonic();
    double at = 0;
    {
        std::lock_guard guard(lock_);
        auto found = contexts_.find(context_id(context));
        if (found == contexts_.end()) return 0;
        double deadline = now + milliseconds / 1000.0;
        while (!user_strokes_.empty() && user_strokes_.front().time <= deadline) {
            DriverStroke stroke = user_strokes_.front();
            user_strokes_.erase(user_strokes_.begin());
            if (caught(found->second, stroke)) {
                found->second.captured[stroke.device].push_back(stroke);
                device = stroke.device;
                at = stroke.time;
                break;
            }
            passing.push_back(stroke);
        }
    }
    for (const DriverStroke& stroke : passing) deliver(stroke);
    current_desktop().sleep(device != 0 ? std::max(0.0, at - now) : milliseconds / 1000.0);
    return device;
}

void SimulatedDriver::set_filter(void* context, int (*predicate)(int), std::uint16_t filter) {
    // The predicate is the library's own export, which calls back into this driver.
    std::vector<int> chosen;
    for (int device = 1; device <= 20; ++device) {
        if (predicate != nullptr && predicate(device) != 0) chosen.push_back(device);
    }
    std::lock_guard guard(lock_);
    auto found = contexts_.find(context_id(context));
    if (found == contexts_.end()) return;
    for (int device : chosen) found->second.filters[device] = filter;
}

int SimulatedDriver::is_keyboard(int device) const {
    std::lock_guard guard(lock_);
    return keyboards_.count(device) ? 1 : 0;
}

int SimulatedDriver::is_mouse(int device) const {
    std::lock_guard guard(lock_);
    return mice_.count(device) ? 1 : 0;
}

SimulatedDriver& current_driver() {
    if (SimulatedDriver* driver = g_current.load()) return *driver;
    // Never destroyed: a library may still call in from an exit hook.
    static SimulatedDriver* fallback = new SimulatedDriver;
    return *fallback;
}

DriverScope::DriverScope(SimulatedDriver& driver) : previous_(g_current.exchange(&driver)) {}

DriverScope::~DriverScope() { g_current.store(previous_); }

namespace {

const SimDriverPort kPort{
    [] { return current_driver().create_context(); },
    [](void* context) { current_driver().destroy_context(context); },
    [](void* context, int device, const void* strokes, std::uint32_t count) {
        return current_driver().send(context, device, strokes, count);
    },
    [](void* context, int device, void* strokes, std::uint32_t count) {
        return current_driver().receive(context, device, strokes, count);
    },
    [](void* context, std::uint32_t milliseconds) { return current_driver().wait_with_timeout(context, milliseconds); },
    [](void* context, SimDriverPredicate predicate, std::uint16_t filter) {
        current_driver().set_filter(context, predicate, filter);
    },
    [](int device) { return current_driver().is_keyboard(device); },
    [](int device) { return current_driver().is_mouse(device); },
    [](void*, int, void*, std::uint32_t) -> std::uint32_t { return 0; },
};

}  // namespace

const SimDriverPort* driver_port() { return &kPort; }

}  // namespace sim
