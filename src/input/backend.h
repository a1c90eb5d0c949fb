// The input path of each call, chosen afresh: the driver when it can be opened, else the system
// input queue, as the INPUT_BACKEND setting allows; and the report that names it.
#pragma once

#include <string>

#include "foundation/json.h"
#include "input/shared_session.h"

namespace input {

// "interception", "sendinput", or "elevated-powershell" for input that went through the
// elevated key script.
using BackendName = std::string;
inline constexpr const char* kInterception = "interception";
inline constexpr const char* kSendInput = "sendinput";
inline constexpr const char* kElevatedPowershell = "elevated-powershell";

// DriverError when INPUT_BACKEND is "interception" and the driver cannot be opened.
BackendName active_backend();
bool driver_active();

struct BackendReport {
    BackendName backend;
    interception::InterceptionReport interception;
    foundation::ordered_json to_json() const;
};

BackendReport backend_status();

}  // namespace input
