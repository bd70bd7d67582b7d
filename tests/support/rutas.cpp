/*
 * Gives the tests the compiled-in folder and defaults VT_TEST_DATA without replacing a caller's
 * value.
 */
#include "support/rutas.hpp"

#include <cstdlib>

namespace vt::test {

const std::string& supplied_dir() {
    static const std::string dir = VT_SUPPLIED_DIR;
    return dir;
}

void default_test_data() { setenv("VT_TEST_DATA", VT_TEST_DATA_DIR, 0); }

} // namespace vt::test
