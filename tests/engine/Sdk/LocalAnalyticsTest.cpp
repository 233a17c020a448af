/*
 * Sends events to an analytics log in a temporary folder and checks the lines written, the space
 * used and the warnings given. The clock stands still at 100, so expected lines can be spelled
 * out.
 */
#include <gmock/gmock.h>

#include "engine/Sdk/LocalAnalytics.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TemporaryFolder.h"

namespace Engine {
namespace {

class LocalAnalyticsTest : public testing::Test {
protected:
    Testing::LogCapture log;
    Testing::TemporaryFolder folder;
    // Declared last because it needs folder, and so that it is destroyed before it.
    LocalAnalytics analytics{folder / "game/events", [] { return 100.0; }};
};

TEST_F(LocalAnalyticsTest, WritesOneLinePerEventOnceInitialised) {
    // Sent too early, the event is held and written by Initialize. Its line feed becomes a blank,
    // which keeps one event to a line.
    analytics.SendDesignEvent("two\nlines", 1.5f);
    EXPECT_EQ(folder.Read("game/events"), "");
    analytics.Initialize();
    analytics.Initialize();
    analytics.SendProgressionEvent(ProgressionStatus::Complete, "user0003", 250);
    EXPECT_EQ(folder.Read("game/events"), "100 design two lines 1.5\n100 progression Complete user0003 250\n");
}

TEST_F(LocalAnalyticsTest, StaysWithinItsSizeAndKeepsTheNewest) {
    analytics.Initialize();
    // The names alone come to 1,800,000 bytes, and the bound below covers the files of the folder
    // together.
    for (int i = 0; i < 900; ++i) analytics.SendDesignEvent(std::string(2000, 'x'), std::nullopt);
    analytics.SendDesignEvent("last", std::nullopt);

    std::uintmax_t size = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder / "game")) size += file.file_size();
    EXPECT_LE(size, 2 * LocalAnalytics::FileSizeLimit);
    EXPECT_THAT(folder.Read("game/events"), testing::EndsWith("design last\n"));
    EXPECT_EQ(analytics.RecentEvents().size(), LocalAnalytics::RecentLimit);
}

TEST_F(LocalAnalyticsTest, WarnsOnceAboutAFolderThatCannotBeWritten) {
    // A plain file of that name keeps the folder from being made.
    folder.Write("game", "A file in the folder's place.");
    analytics.Initialize();
    analytics.SendDesignEvent("a", std::nullopt);
    analytics.SendDesignEvent("b", std::nullopt);
    EXPECT_EQ(log.Warnings.size(), 1u);
}

}  // namespace
}  // namespace Engine
