// Where the tests find what the build supplies. The path is compiled into one
// file of the test support library only, so that every other test file is the
// same in every build folder and the compiler cache serves them all.
#pragma once

#include <string>

namespace vt::test {

// The build's share/vantorell folder, without a trailing slash.
const std::string& supplied_dir();

// Called by the test mains: VT_TEST_DATA names the committed test data unless
// the caller set it, so a test binary run by hand finds its fixtures.
void default_test_data();

} // namespace vt::test
