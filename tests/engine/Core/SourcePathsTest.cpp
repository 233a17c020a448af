// Messages and debugging information name source files from the repository's root, so that an object that the
// compiler cache brings from another clone still points into the tree being built.
#include <string_view>

#include <gtest/gtest.h>

namespace {

TEST(SourcePaths, AreRelativeToTheRepository) {
    EXPECT_EQ(std::string_view(__FILE__), std::string_view("tests/engine/Core/SourcePathsTest.cpp"));
}

}  // namespace
