// The calls between the simulated input-driver library and the simulated desktop that loads it:
// the library forwards each of its exports through this port, so its strokes reach the desktop.
#pragma once

#include <cstdint>

extern "C" {

using SimDriverPredicate = int (*)(int device);

struct SimDriverPort {
    void* (*create_context)();
    void (*destroy_context)(void* context);
    int (*send)(void* context, int device, const void* strokes, std::uint32_t count);
    int (*receive)(void* context, int device, void* strokes, std::uint32_t count);
    int (*wait_with_timeout)(void* context, std::uint32_t milliseconds);
    void (*set_filter)(void* context, SimDriverPredicate predicate, std::uint16_t filter);
    int (*is_keyboard)(int device);
    int (*is_mouse)(int device);
    std::uint32_t (*get_hardware_id)(void* context, int device, void* buffer, std::uint32_t size);
};

// The extra export through which the loader hands the library its port.
using SimDriverAttach = void (*)(const SimDriverPort* port);

}  // extern "C"

namespace sim {

inline constexpr const char* kDriverAttachExport = "interception_sim_attach";

// The port into the current simulated driver.
const SimDriverPort* driver_port();

}  // namespace sim
