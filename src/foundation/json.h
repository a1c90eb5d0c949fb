// The one spelling of ordered JSON for every layer: printed records keep their documented key order.
#pragma once

#include <nlohmann/json.hpp>

namespace foundation {

using ordered_json = nlohmann::ordered_json;

}  // namespace foundation
