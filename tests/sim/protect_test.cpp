// Data protection: round trips for this user, nothing for changed data or another user's key.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "os/protect.h"
#include "../support/scoped_env.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Each test protects under a key of its own, in a config folder of its own.
class Protect : public ::testing::Test {
protected:
    sim_test::TempFolder config_;
    sim_test::ScopedEnv env_{"XDG_CONFIG_HOME", config_.path().string()};
    std::filesystem::path key_path() const { return config_.path() / "vostrani-bot" / "protect.key"; }
};

}  // namespace

TEST_F(Protect, RoundTrips) {
    Bytes large(100000);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
    for (const Bytes& plain : {Bytes{}, bytes_of("https://example.invalid/hook"),
                               bytes_of("\xE0\xB8\x84\xE0\xB8\xA5\xE0\xB8\xB1\xE0\xB8\x87"), Bytes{0, 0, 255, 0}, large}) {
        std::optional<Bytes> sealed = os::crypt_protect_data(plain);
        ASSERT_TRUE(sealed);
        std::optional<Bytes> opened = os::crypt_unprotect_data(*sealed);
        ASSERT_TRUE(opened) << plain.size();
        EXPECT_EQ(*opened, plain);
    }
}

TEST_F(Protect, SameDataSealsDifferentlyEachTime) {
    Bytes plain = bytes_of("secret");
    EXPECT_NE(os::crypt_protect_data(plain), os::crypt_protect_data(plain));
}

TEST_F(Protect, ChangedOrCutDataOpensToNothing) {
    Bytes sealed = *os::crypt_protect_data(bytes_of("secret"));
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(os::crypt_unprotect_data(changed)) << "byte " << i;
    }
    for (std::size_t size = 0; size < sealed.size(); ++size) {
        EXPECT_FALSE(os::crypt_unprotect_data(Bytes(sealed.begin(), sealed.begin() + size))) << "size " << size;
    }
    Bytes longer = sealed;
    longer.push_back(0);
    EXPECT_FALSE(os::crypt_unprotect_data(longer));
}

TEST_F(Protect, AnotherUsersKeyOpensNothing) {
    Bytes sealed = *os::crypt_protect_data(bytes_of("secret"));
    {
        sim_test::TempFolder other_user;
        sim_test::ScopedEnv other_env("XDG_CONFIG_HOME", other_user.path().string());
        EXPECT_FALSE(os::crypt_unprotect_data(sealed));  // no key there at all
        ASSERT_TRUE(os::crypt_protect_data(bytes_of("theirs")));
        EXPECT_FALSE(os::crypt_unprotect_data(sealed));  // a key, but not ours
    }
    EXPECT_EQ(os::crypt_unprotect_data(sealed), bytes_of("secret"));
}

TEST_F(Protect, KeyFileIsPrivate) {
    ASSERT_TRUE(os::crypt_protect_data(bytes_of("x")));
    struct stat key {}, folder {};
    ASSERT_EQ(::lstat(key_path().c_str(), &key), 0);
    ASSERT_EQ(::lstat(key_path().parent_path().c_str(), &folder), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    EXPECT_EQ(key.st_size, 32);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(Protect, RacingFirstUsesShareOneKey) {
    constexpr int kThreads = 8;
    std::vector<std::optional<Bytes>> sealed(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&sealed, i] { sealed[i] = os::crypt_protect_data(bytes_of(std::to_string(i))); });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < kThreads; ++i) {
        ASSERT_TRUE(sealed[i]) << i;
        EXPECT_EQ(os::crypt_unprotect_data(*sealed[i]), bytes_of(std::to_string(i))) << i;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(key_path().parent_path()), {}), 1);
}
