// Placeholder until the round's tests land.
#include <gtest/gtest.h>
TEST(Skeleton, Builds) { SUCCEED(); }
