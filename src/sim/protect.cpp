// Per-user data protection: AES-256-GCM under a random key that lives in a file only the user
// can read, so what one user protects another cannot open and any change is detected.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "os/protect.h"
#include "os/system.h"
#include "sim/unique_fd.h"

namespace os {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 4> kHeader{'V', 'P', 'D', 1};  // magic and format version
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// The key, wiped from memory when it goes.
struct Key {
    std::array<std::uint8_t, kKeySize> bytes{};
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> key_folder() {
    std::optional<std::string> config = get_environment_variable("APPDATA");
    if (!config) return std::nullopt;
    return *config + "/vostrani-bot";
}

// Repeats a read or write, given the count done so far, until `size` bytes have gone through.
template <class Step>
bool transfer_all(std::size_t size, Step step) {
    for (std::size_t done = 0; done < size;) {
        ssize_t moved = step(done);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        done += static_cast<std::size_t>(moved);
    }
    return true;
}

// Only a regular file of this user holding exactly one key is used; a key others could read
// is made private again. `missing` tells that there is no key file at all.
std::unique_ptr<Key> read_key(const std::string& path, bool& missing) {
    sim::UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    missing = !file && errno == ENOENT;
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() || status.st_size != static_cast<off_t>(kKeySize)) {
        return nullptr;
    }
    if ((status.st_mode & 077) != 0) ::fchmod(file.get(), 0600);
    auto key = std::make_unique<Key>();
    std::uint8_t* into = key->bytes.data();
    if (!transfer_all(kKeySize, [&](std::size_t done) { return ::read(file.get(), into + done, kKeySize - done); })) {
        return nullptr;
    }
    return key;
}

// Writes a new key whole under a private name, then links it into place; link never replaces,
// so when two processes race both end up reading the one that landed first.
std::unique_ptr<Key> create_key(const std::string& folder, const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ignored);
    ::mkdir(folder.c_str(), 0700);
    Key key;
    std::uint64_t suffix = 0;
    if (RAND_bytes(key.bytes.data(), kKeySize) != 1 ||
        RAND_bytes(reinterpret_cast<std::uint8_t*>(&suffix), sizeof suffix) != 1) {
        return nullptr;
    }
    std::string temporary = path + ".new-" + std::to_string(suffix);
    {
        sim::UniqueFd file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file) return nullptr;
        const std::uint8_t* from = key.bytes.data();
        bool written =
            transfer_all(kKeySize, [&](std::size_t done) { return ::write(file.get(), from + done, kKeySize - done); }) &&
            ::fsync(file.get()) == 0;
        if (!written) {
            ::unlink(temporary.c_str());
            return nullptr;
        }
    }
    ::link(temporary.c_str(), path.c_str());
    ::unlink(temporary.c_str());
    bool missing = false;
    return read_key(path, missing);
}

std::unique_ptr<Key> user_key(bool create_when_missing) {
    std::optional<std::string> folder = key_folder();
    if (!folder) return nullptr;
    std::string path = *folder + "/protect.key";
    bool missing = false;
    std::unique_ptr<Key> key = read_key(path, missing);
    if (!key && missing && create_when_missing) key = create_key(*folder, path);
    return key;
}

}  // namespace

// Layout: header, nonce, cipher text, tag. The header is authenticated too.
std::optional<Bytes> crypt_protect_data(const Bytes& plain) {
    std::unique_ptr<Key> key = user_key(true);
    if (!key || plain.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    Bytes out(kHeader.size() + kNonceSize + plain.size() + kTagSize);
    std::copy(kHeader.begin(), kHeader.end(), out.begin());
    std::uint8_t* nonce = out.data() + kHeader.size();
    std::uint8_t* cipher = nonce + kNonceSize;
    std::uint8_t* tag = cipher + plain.size();
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    bool sealed = context && RAND_bytes(nonce, kNonceSize) == 1 &&
                  EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key->bytes.data(), nonce) == 1 &&
                  EVP_EncryptUpdate(context.get(), nullptr, &length, kHeader.data(), kHeader.size()) == 1 &&
                  (plain.empty() ||
                   EVP_EncryptUpdate(context.get(), cipher, &length, plain.data(), static_cast<int>(plain.size())) == 1) &&
                  EVP_EncryptFinal_ex(context.get(), tag, &length) == 1 &&
                  EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    if (!sealed) return std::nullopt;
    return out;
}

std::optional<Bytes> crypt_unprotect_data(const Bytes& protected_data) {
    constexpr std::size_t overhead = kHeader.size() + kNonceSize + kTagSize;
    if (protected_data.size() < overhead || protected_data.size() - overhead > static_cast<std::size_t>(INT_MAX) ||
        !std::equal(kHeader.begin(), kHeader.end(), protected_data.begin())) {
        return std::nullopt;
    }
    std::unique_ptr<Key> key = user_key(false);
    if (!key) return std::nullopt;
    const std::uint8_t* nonce = protected_data.data() + kHeader.size();
    const std::uint8_t* cipher = nonce + kNonceSize;
    std::size_t cipher_size = protected_data.size() - overhead;
    Bytes tag(cipher + cipher_size, cipher + cipher_size + kTagSize);
    Bytes plain(cipher_size);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    std::array<std::uint8_t, 16> nothing_left{};  // GCM ends without further output
    bool opened = context &&
                  EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key->bytes.data(), nonce) == 1 &&
                  EVP_DecryptUpdate(context.get(), nullptr, &length, kHeader.data(), kHeader.size()) == 1 &&
                  (plain.empty() ||
                   EVP_DecryptUpdate(context.get(), plain.data(), &length, cipher, static_cast<int>(cipher_size)) == 1) &&
                  EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
                  EVP_DecryptFinal_ex(context.get(), nothing_left.data(), &length) == 1;
    if (!opened) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

}  // namespace os
