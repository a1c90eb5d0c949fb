// Shared libraries loaded by path: dlopen, dlsym and dlclose behind library handles.
#include <dlfcn.h>
#include <sys/stat.h>

#include <memory>

#include "os/library.h"
#include "sim/driver_port.h"
#include "sim/handles.h"

namespace os {
namespace {

// The Windows codes for a file that is not a library and for a missing export.
constexpr std::uint32_t ERROR_BAD_EXE_FORMAT = 193;
constexpr std::uint32_t ERROR_PROC_NOT_FOUND = 127;

class Library : public sim::HandleObject {
public:
    explicit Library(void* module) : module_(module) {}
    ~Library() override { ::dlclose(module_); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    void* module() const { return module_; }

private:
    void* module_;
};

}  // namespace

// Only the given path is tried: a name without a folder is taken from the working folder,
// never looked up in the system's library folders.
Handle load_library(const std::string& path) {
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    struct stat status {};
    if (path.empty() || ::stat(file.c_str(), &status) != 0) {
        set_last_error(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        set_last_error(ERROR_BAD_EXE_FORMAT);
        return 0;
    }
    // The simulated input driver is wired to the desktop as it loads; the real one has no such export.
    if (auto attach = reinterpret_cast<SimDriverAttach>(::dlsym(module, sim::kDriverAttachExport))) attach(sim::driver_port());
    return sim::add_handle(std::make_shared<Library>(module));
}

void* get_proc_address(Handle library, const std::string& name) {
    auto loaded = sim::find_handle_as<Library>(library);
    if (!loaded) {
        set_last_error(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void* symbol = ::dlsym(loaded->module(), name.c_str());
    if (symbol == nullptr) set_last_error(ERROR_PROC_NOT_FOUND);
    return symbol;
}

bool free_library(Handle library) {
    if (!sim::find_handle_as<Library>(library)) {
        set_last_error(ERROR_INVALID_HANDLE);
        return false;
    }
    return sim::remove_handle(library);
}

}  // namespace os
