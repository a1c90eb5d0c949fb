// The second process that some tests need: the test program started again as
// "win32_tests --child ROLE ...".
#pragma once

namespace win32_test {

// Plays the role named by argv[0] with the arguments after it; the result is the exit code.
int play_child_role(int argc, char** argv);

}  // namespace win32_test
