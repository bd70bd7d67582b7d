/*
 * Sets the data default before GoogleTest starts, then returns its result.
 */
#include "support/rutas.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    vt::test::default_test_data();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
