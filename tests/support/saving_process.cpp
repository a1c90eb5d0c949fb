// The saving process's side (saving_process.h): a test program started with the variable set saves
// the file over and over, before any test runs, until it is killed.
#include <cstdlib>

#include "foundation/file_io.h"
#include "saving_process.h"

namespace {

[[maybe_unused]] const bool saving = [] {
    const char* path = std::getenv(sim_test::kSavingVariable);
    if (path == nullptr) return false;
    // Large enough that most of the time goes to writing and flushing the temporary file.
    const foundation::files::Bytes bytes(std::size_t{4} << 20, 'x');
    for (;;) foundation::files::write_all(foundation::files::from_utf8(path), bytes);
}();

}  // namespace
