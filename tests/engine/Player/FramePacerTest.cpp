/*
 * Checks that beats stay at 100, 116 and 132 despite a late wake, and start anew from 500 after a
 * stall, which makes 516 next.
 */
#include <gtest/gtest.h>

#include "engine/Player/FramePacer.h"

namespace Engine {
namespace {

TEST(FramePacer, KeepsTheBeatThroughOversleepingButDoesNotChaseAStall) {
    FramePacer pacer;
    EXPECT_EQ(pacer.SecondsToWait(100, 16), 0);
    EXPECT_EQ(pacer.SecondsToWait(104, 16), 12);
    EXPECT_EQ(pacer.SecondsToWait(123, 16), 9) << "woke 3 late and worked for 4";
    EXPECT_EQ(pacer.SecondsToWait(500, 16), 0);
    EXPECT_EQ(pacer.SecondsToWait(504, 16), 12);
}

}  // namespace
}  // namespace Engine
