// Every run of the app tests happens in a program folder of its own (see own_program_folder.h);
// under CTest every test is a process of its own, so every test has its own data folder.
#include "own_program_folder.h"

namespace {

[[maybe_unused]] const bool in_own_folder = (app_test::run_in_own_program_folder(), true);

}  // namespace
