/*
 * Drives a small action machine and compares a trace of the actions it enters and the timer it
 * shows in each.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/Panel/ActionMachine.h"

namespace Corvand::Panel {
namespace {

enum class Steps { Inactive, Begin, Wait, End };

struct Flow final : ActionMachine<Steps> {
    std::string Trace;

    void OnAction(Steps action, bool isFirst) override {
        Trace += fmt::format("{}{}@{} ", isFirst ? "+" : "", static_cast<int>(action), ActionTimer());
        if (action == Steps::Begin) MoveTo(Steps::Wait);
        if (action == Steps::Wait && ActionTimer() > 1) MoveTo(Steps::End);
    }
};

TEST(ActionMachineTest, EntersEachActionOnceAndCountsOnlyTheTimeSpentInIt) {
    Flow flow;
    flow.ProcessAction(Steps::Begin, 5);
    flow.ProcessAction(Steps::Wait, 1);
    flow.ProcessAction(0.5f);
    // The 5 passed on entry is not counted, a timer of exactly 1 is not yet enough to leave Wait,
    // and 1.5 is.
    EXPECT_EQ(flow.Trace, "+1@0 +2@0 2@1 2@1.5 +3@0 ");
}

}  // namespace
}  // namespace Corvand::Panel
