// The simulated keyboard and mouse filter driver: which devices exist and take strokes, whether a
// context opens, the user's own strokes for capture, and a log of every stroke the program sent.
// Accepted strokes reach the current desktop as hardware input.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace sim {

// One stroke as the driver saw it. Keys carry `code` and `state`; mice `state` (button bits),
// `flags` (move flags) and `x`, `y`.
struct DriverStroke {
    double time = 0;
    int device = 0;
    bool is_key = true;
    unsigned code = 0;
    unsigned state = 0;
    unsigned flags = 0;
    int x = 0;
    int y = 0;
    bool delivered = false;
};

class SimulatedDriver {
public:
    SimulatedDriver();
    SimulatedDriver(const SimulatedDriver&) = delete;
    SimulatedDriver& operator=(const SimulatedDriver&) = delete;

    // ---- scripting ----
    // Whether the driver runs, so that a context can be created (default true).
    void set_running(bool running);
    // The numbers that interception_is_keyboard and interception_is_mouse answer for
    // (default 1..10 and 11..20, as the driver numbers its devices).
    void set_device_numbers(std::set<int> keyboards, std::set<int> mice);
    // The devices with hardware behind them: only these take strokes (default keyboard 1, mouse 11).
    void set_connected(std::set<int> devices);
    // Refuses, on top, every stroke for which `refuse` answers true; an empty function refuses none.
    void set_refusal(std::function<bool(const DriverStroke&)> refuse);
    // The user moves a mouse or presses a key on a device, at a time of the desktop's clock.
    void user_mouse_move(double at, int device, int dx, int dy);
    void user_key(double at, int device, unsigned scan, unsigned state);

    // ---- observation ----
    // Every stroke the program sent, refused ones included, in order.
    std::vector<DriverStroke> sent() const;
    void clear_sent();
    int contexts_created() const;
    int contexts_open() const;
    // The capture filter set on a device, or-ed over the open contexts.
    unsigned filter(int device) const;

    // ---- the driver's side of the port ----
    void* create_context();
    void destroy_context(void* context);
    int send(void* context, int device, const void* strokes, std::uint32_t count);
    int receive(void* context, int device, void* strokes, std::uint32_t count);
    int wait_with_timeout(void* context, std::uint32_t milliseconds);
    void set_filter(void* context, int (*predicate)(int), std::uint16_t filter);
    int is_keyboard(int device) const;
    int is_mouse(int device) const;

private:
    struct Context {
        std::map<int, std::uint16_t> filters;
        std::map<int, std::deque<DriverStroke>> captured;
    };

    void queue_user_stroke(double at, int device, DriverStroke stroke);
    bool accepts(const DriverStroke& stroke) const;
    static bool caught(const Context& context, const DriverStroke& stroke);

    mutable std::mutex lock_;
    bool running_ = true;
    std::set<int> keyboards_;
    std::set<int> mice_;
    std::set<int> connected_{1, 11};
    std::function<bool(const DriverStroke&)> refuse_;
    std::vector<DriverStroke> user_strokes_;  // waiting for their time, in time order
    std::vector<DriverStroke> sent_;
    std::map<std::uintptr_t, Context> contexts_;
    std::uintptr_t next_context_ = 0x1000;
    int created_ = 0;
};

// The driver every loaded simulated library speaks to: the innermost DriverScope's, else a
// process-wide default that runs with keyboard 1 and mouse 11.
SimulatedDriver& current_driver();

class DriverScope {
public:
    explicit DriverScope(SimulatedDriver& driver);
    ~DriverScope();
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;

private:
    SimulatedDriver* previous_;
};

}  // namespace sim
