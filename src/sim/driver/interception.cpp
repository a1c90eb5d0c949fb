// The simulated driver's user-mode library: the driver's nine exports, each forwarded to the
// simulated desktop through the port that the loader hands over. Unattached, no driver runs.
#include <cstdint>

#include "sim/driver_port.h"

namespace {
const SimDriverPort* g_port = nullptr;
}  // namespace

#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

SIM_EXPORT void interception_sim_attach(const SimDriverPort* port) { g_port = port; }

SIM_EXPORT void* interception_create_context() { return g_port ? g_port->create_context() : nullptr; }

SIM_EXPORT void interception_destroy_context(void* context) {
    if (g_port) g_port->destroy_context(context);
}

SIM_EXPORT int interception_send(void* context, int device, const void* strokes, std::uint32_t count) {
    return g_port ? g_port->send(context, device, strokes, count) : 0;
}

SIM_EXPORT int interception_receive(void* context, int device, void* strokes, std::uint32_t count) {
    return g_port ? g_port->receive(context, device, strokes, count) : 0;
}

SIM_EXPORT int interception_wait_with_timeout(void* context, std::uint32_t milliseconds) {
    return g_port ? g_port->wait_with_timeout(context, milliseconds) : 0;
}

SIM_EXPORT void interception_set_filter(void* context, SimDriverPredicate predicate, std::uint16_t filter) {
    if (g_port) g_port->set_filter(context, predicate, filter);
}

SIM_EXPORT int interception_is_keyboard(int device) { return g_port ? g_port->is_keyboard(device) : 0; }

SIM_EXPORT int interception_is_mouse(int device) { return g_port ? g_port->is_mouse(device) : 0; }

SIM_EXPORT std::uint32_t interception_get_hardware_id(void* context, int device, void* buffer, std::uint32_t size) {
    return g_port ? g_port->get_hardware_id(context, device, buffer, size) : 0;
}
