// What the tests set up around the boundary: the message pump, Wine detection, temporary files,
// registry values and environment variables.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace win32_test {

bool running_under_wine();

// A set-up that is undone when it goes, and so never copied.
class Scoped {
public:
    Scoped() = default;
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
};

// Reads and dispatches this thread's messages until `done` holds or `seconds` have passed;
// whether `done` held.
bool pump_until(const std::function<bool()>& done, double seconds = 5.0);
void pump_for(double seconds);

// Puts a window of this thread on top and in the foreground; whether it got there.
bool bring_to_front(std::uintptr_t hwnd);

// A fresh folder under the user's temporary folder, removed with everything in it at the end.
class TemporaryFolder : Scoped {
public:
    explicit TemporaryFolder(const std::string& name);
    ~TemporaryFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Makes a folder the working folder for the life of the object.
class InWorkingFolder : Scoped {
public:
    explicit InWorkingFolder(const std::string& path);
    ~InWorkingFolder();
    bool entered() const { return entered_; }

private:
    std::wstring previous_;
    bool entered_ = false;
};

bool copy_file(const std::string& from, const std::string& to);
bool write_file(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);

// A key under HKEY_CURRENT_USER\Software that the test writes values into; deleted at the end.
class RegistryKey : Scoped {
public:
    explicit RegistryKey(const std::string& subkey);
    ~RegistryKey();
    const std::string& subkey() const { return subkey_; }
    void set_dword(const std::string& name, std::uint32_t value) const;
    void set_qword(const std::string& name, std::uint64_t value) const;
    void set_text(const std::string& name, const std::string& value) const;

private:
    std::string subkey_;
};

// Whether this process's token is in the Administrators group, asked of the token itself.
bool token_is_administrator();

// Sets (or with nullopt removes) a variable of this process's environment.
void set_environment(const std::string& name, const std::optional<std::string>& value);

}  // namespace win32_test
