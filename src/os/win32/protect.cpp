// Per-user data protection with CryptProtectData / CryptUnprotectData of crypt32.
#include "os/protect.h"

#include <limits>

#include "os/win32/sdk.h"

#include <wincrypt.h>

namespace os {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The system's output, copied out and freed; what was unprotected is wiped first.
class SystemBlob {
public:
    explicit SystemBlob(bool secret) : secret_(secret) {}
    ~SystemBlob() {
        if (!blob.pbData) return;
        if (secret_) SecureZeroMemory(blob.pbData, blob.cbData);
        LocalFree(blob.pbData);
    }
    SystemBlob(const SystemBlob&) = delete;
    SystemBlob& operator=(const SystemBlob&) = delete;
    Bytes copy() const { return Bytes(blob.pbData, blob.pbData + blob.cbData); }

    DATA_BLOB blob{};

private:
    bool secret_;
};

// An empty input still needs an address.
DATA_BLOB input_of(const Bytes& data) {
    static BYTE nothing = 0;
    return {static_cast<DWORD>(data.size()), data.empty() ? &nothing : const_cast<BYTE*>(data.data())};
}

// Hands the data to one of the two calls and copies out what the system gives back.
template <class Call>
std::optional<Bytes> through_system(const Bytes& data, bool secret_result, Call call) {
    if (data.size() > std::numeric_limits<DWORD>::max()) return std::nullopt;
    DATA_BLOB in = input_of(data);
    SystemBlob out(secret_result);
    if (!call(&in, &out.blob)) return std::nullopt;
    return out.copy();
}

}  // namespace

std::optional<Bytes> crypt_protect_data(const Bytes& plain) {
    return through_system(plain, false, [](DATA_BLOB* in, DATA_BLOB* out) {
        return CryptProtectData(in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, out);
    });
}

std::optional<Bytes> crypt_unprotect_data(const Bytes& protected_data) {
    return through_system(protected_data, true, [](DATA_BLOB* in, DATA_BLOB* out) {
        return CryptUnprotectData(in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, out);
    });
}

}  // namespace os
