#include <gtest/gtest.h>

#include <cstdlib>

// Every test program starts here: tests find the source tree and the shipped assets through these
// variables, whichever folder ctest runs them in.
int main(int argc, char** argv) {
    setenv("BULMACA_SOURCE_DIR", BULMACA_TEST_SOURCE_DIR, 0);
    setenv("BULMACA_ASSETS", BULMACA_TEST_SOURCE_DIR "/assets", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
