/*
 * A test that always passes, showing only that the test program builds and runs.
 */
#include <gtest/gtest.h>
TEST(UiSkeleton, Builds) { SUCCEED(); }
