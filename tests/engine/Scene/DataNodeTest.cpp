/*
 * Checks how DataNode reads floats at the limits of their range, and that a number too large is
 * refused with a message naming the file, line, field and text.
 */
#include <cfloat>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Scene/DataNode.h"

namespace Engine {
namespace {

float FloatOf(const std::string& text) {
    return DataNode::Parse("v: " + text, "Test.yaml").Get("v").AsFloat();
}

// The largest float is 3.40282346639e+38; halfway to the next power of two, 3.40282356779e+38, a number rounds to
// infinity instead.
TEST(DataNodes, AFloatIsReadWhereverItsNumberRoundsToAFiniteFloat) {
    // 3.4028235e+38 lies slightly above FLT_MAX, so comparing it as a double with FLT_MAX would
    // wrongly refuse it. At the other end, 1e-46 is under half the smallest float and rounds to 0.
    const std::pair<std::string, float> cases[] = {
        {fmt::format("{}", FLT_MAX), FLT_MAX},
        {"3.4028235e+38", FLT_MAX},
        {"-3.4028235e+38", -FLT_MAX},
        {"3.40282356e+38", FLT_MAX},
        {"3.4028234663852886e+38", FLT_MAX},
        {"0.1", 0.1f},
        {"-2.5", -2.5f},
        {"1e-46", 0.0f},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FloatOf(text), expected) << text;
}

TEST(DataNodes, AFloatBeyondTheLargestKeepsItsMessage) {
    for (const char* text : {"3.4028236e+38", "-3.4028236e+38", "1e39", "1.7976931348623157e308"}) {
        try {
            FloatOf(text);
            ADD_FAILURE() << text << " was read";
        } catch (const DataError& error) {
            EXPECT_EQ(std::string(error.what()),
                      fmt::format("Test.yaml:1: expected a smaller number for v, but found '{}'", text));
        }
    }
}

}  // namespace
}  // namespace Engine
