// Per-user data protection: what one user protects only that user can open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace os {

// CryptProtectData / CryptUnprotectData. Unprotect is empty for data that was changed or that
// another user protected.
std::optional<std::vector<std::uint8_t>> crypt_protect_data(const std::vector<std::uint8_t>& plain);
std::optional<std::vector<std::uint8_t>> crypt_unprotect_data(const std::vector<std::uint8_t>& protected_data);

}  // namespace os
