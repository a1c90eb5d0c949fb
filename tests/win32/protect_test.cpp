// Per-user data protection through the boundary: what is protected opens again unchanged, and
// changed or foreign data does not open.
#include <string>
#include <vector>

#include "fixtures.h"
#include "harness.h"
#include "os/protect.h"

using namespace win32_test;

namespace {
using Bytes = std::vector<std::uint8_t>;

// The end of a blob: the encrypted data and the signature over it.
constexpr std::size_t kSealedTail = 32;

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }
}  // namespace

WIN32_TEST(protected_data_opens_only_unchanged) {
    const std::vector<Bytes> plains = {Bytes{}, Bytes{0, 1, 2, 0, 255},
                                       bytes_of("https://discord.com/api/webhooks/1/ไทย"), Bytes(100000, 0x5A)};
    for (const Bytes& plain : plains) {
        auto sealed = os::crypt_protect_data(plain);
        REQUIRE(sealed);
        CHECK(*sealed != plain);
        CHECK_EQ(os::crypt_unprotect_data(*sealed) == std::optional<Bytes>(plain), true);
    }
    CHECK(!os::crypt_unprotect_data(Bytes{1, 2, 3}));
    CHECK(!os::crypt_unprotect_data(Bytes{}));
}

// A change to any one byte of a protected blob is refused.
WIN32_TEST(protected_data_refuses_every_change) {
    auto sealed = os::crypt_protect_data(bytes_of("secret webhook"));
    REQUIRE(sealed && sealed->size() > kSealedTail);
    std::vector<std::size_t> opened;
    for (std::size_t at = 0; at < sealed->size(); ++at) {
        Bytes changed = *sealed;
        changed[at] ^= 0x01;
        if (os::crypt_unprotect_data(changed)) opened.push_back(at);
    }
    if (opened.empty() || !running_under_wine()) {
        CHECK_EQ(opened.size(), std::size_t{0});
        return;
    }
    wine_difference("crypt_unprotect_data_ignores_header_changes",
                    "CryptUnprotectData opens a blob with changed header bytes (" + std::to_string(opened.size()) +
                        " of " + std::to_string(sealed->size()) + ", from byte " + std::to_string(opened.front()) +
                        " to " + std::to_string(opened.back()) +
                        "), where Windows refuses any change; changes to the sealed data and its signature at the "
                        "end are checked");
    CHECK(opened.back() < sealed->size() - kSealedTail);
}
