/*
 * Checks that log redirections stack: the newest sees each line first, hands it on with PassOn,
 * and leaves the one before it in force when it ends.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/Core/Log.h"
#include "tests/Support/LogCapture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Log, ARedirectionThatLooksOnPassesEachLineToTheOneBeforeIt) {
    Testing::LogCapture before;
    std::vector<std::string> seen;
    // Optional for two reasons: the callback needs a name through which to call PassOn on its own
    // redirection, and the test has to end that redirection before the function returns.
    std::optional<Log::Redirection> onlooker;
    onlooker.emplace([&](Log::Level level, std::string_view line) {
        seen.emplace_back(line);
        onlooker->PassOn(level, line);
    });
    Log::Info("one");
    Log::Warning("two");
    onlooker.reset();
    Log::Info("three");

    EXPECT_THAT(seen, ElementsAre("one", "two"));
    EXPECT_THAT(before.Lines, ElementsAre("one", "two", "three"));
    EXPECT_THAT(before.Warnings, ElementsAre("two"));
}

}  // namespace
}  // namespace Engine
