// What a player of the crushing game meets when its save file is in trouble. The ball game keeps no progress.

#include <atomic>
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Core/Random.h"
#include "engine/Device/Database.h"
#include "tests/Robustness/Games.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/Process.h"
#include "tests/crushing_game/ShippedLevels.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives nothing in the folder can be written, not even by the superuser.
class WriteProtection {
public:
    explicit WriteProtection(fs::path folder) : mFolder(std::move(folder)) {
        SetWritable(fs::perm_options::remove);
        syscall(SYS_capget, &mHeader, mCapabilities.data());
        auto fewer = mCapabilities;
        // Permission bits do not stop a superuser who holds this capability, so it leaves the
        // effective set. The permitted set stays as it was, which lets the destructor raise it
        // again.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &mHeader, fewer.data());
    }
    ~WriteProtection() {
        syscall(SYS_capset, &mHeader, mCapabilities.data());
        // Changing permissions asks for ownership, not for write access, so this works on a folder
        // that is still protected.
        SetWritable(fs::perm_options::add);
    }

private:
    void SetWritable(fs::perm_options change) const {
        for (const auto& file : fs::directory_iterator(mFolder)) fs::permissions(file, fs::perms::owner_write, change);
        // The folder's own bit matters too: without it no file, such as a journal, can be created
        // or removed in it.
        fs::permissions(mFolder, fs::perms::owner_write, change);
    }

    fs::path mFolder;
    // Process id 0 stands for the calling thread; other threads keep their capabilities.
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> mCapabilities{};
};

/// A copy of this process that runs `step` over and over until this object ends, and then is killed.
class ForkedCopy {
public:
    explicit ForkedCopy(const std::function<int()>& step) {
        // A shared mapping stays the same memory on both sides of the fork. An ordinary member
        // would be copied, and the parent would not see what the child stores.
        void* shared = mmap(nullptr, sizeof *mLatest, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        mLatest = new (shared) std::atomic<int>(-1);
        mId = fork();
        if (mId < 0) throw Engine::Error("The process cannot be copied");
        // The child stays in Repeat until it dies, so it does not go on with the test or run its
        // destructors.
        if (mId == 0) Repeat(step);
    }
    ~ForkedCopy() {
        Kill();
        munmap(mLatest, sizeof *mLatest);
    }

    /// What the last finished step returned; -1 before that.
    int Latest() const { return *mLatest; }
    bool IsRunning() {
        // A child that has ended is reaped here, and its id forgotten, so that Kill cannot signal
        // a process that has been given the same id since.
        if (mId && waitpid(mId, nullptr, WNOHANG) == mId) mId = 0;
        return mId != 0;
    }
    void Kill() {
        if (!mId) return;
        kill(mId, SIGKILL);
        // Waiting makes sure that the child is gone, and its file locks with it, before the caller
        // looks at the file. Clearing the id makes a second Kill, as from the destructor, do
        // nothing.
        waitpid(std::exchange(mId, 0), nullptr, 0);
    }

private:
    // Being noexcept, it ends the child when a step throws, instead of unwinding into the parent's
    // test code.
    [[noreturn]] void Repeat(const std::function<int()>& step) noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent's log capture does not see what the child logs. The child therefore exits
        // after the step that logs an error, and the parent notices through IsRunning.
        const int errorCount = Engine::Log::ErrorCount();
        while (Engine::Log::ErrorCount() == errorCount) *mLatest = step();
        _exit(EXIT_FAILURE);
    }

    pid_t mId = 0;
    std::atomic<int>* mLatest = nullptr;
};

// LogCapture comes before CrushingGame among the bases, so it is there before the game is made and
// until after it is gone.
class SavingTest : public testing::Test, public LogCapture, public CrushingGame {
protected:
    SavingTest() { FrameSeconds = Engine::Scene::MaxFrameSeconds; }

    /// Leaves the save of a player who stopped at Level2, and no game running.
    void SaveAndQuit() {
        LaunchAt("Level2");
        Restart();
    }

    void PlayAsNewPlayer() {
        AwaitPage("Consent");
        Press("Age");
        Press("Play");
        AwaitControl();
        EXPECT_EQ(PageName(), "Level1");
        SkipLevel();
    }

    void ExpectToResumeAt(const std::string& pageName) {
        Launch();
        AwaitControl();
        EXPECT_EQ(PageName(), pageName);
    }

    /// Makes the first two levels the whole game, so that every other step changes both the level and the loop.
    void LaunchIntoShortLoop() {
        Launch();
        // These changes live in the loaded scene and not in the save, so they are made again after
        // each launch.
        auto& second = ComponentAt<Tav::TavLevelPage>("Interface/Level2");
        second.NextLevel.LinkedName = "Level1";
        second.IsNextALoop = true;
        AwaitControl();
    }
    // Counts two levels to a loop, so that one step adds one: loop 1 at level 1 gives 0, loop 1 at
    // level 2 gives 1, and loop 3 at level 2 gives (3 - 1) * 2 + 2 - 1 = 5.
    int LevelsPassed() { return (Tav::Prefs().NextLoop() - 1) * 2 + Page().LevelIndex - 1; }
    int PassLevel() {
        SkipLevel();
        return LevelsPassed();
    }

    const fs::path file = DataFolder() / "preferences.db";
};

TEST_F(SavingTest, AGameKilledWhileSavingResumesAtTheOldLevelOrTheNew) {
    SaveAndQuit();
    LaunchIntoShortLoop();
    Engine::Random random(1);
    for (int round = 0; round < 6; ++round) {
        const int passedAtStart = LevelsPassed();
        ForkedCopy game([&] { return PassLevel(); });
        // The journal exists only during a save.
        const auto isSaving = [&] { return fs::exists(file.string() + "-journal"); };
        while (game.IsRunning() && (game.Latest() < 0 || !isSaving())) std::this_thread::yield();
        // The wait must have ended because a save was seen, not because the copy stopped by
        // itself.
        ASSERT_TRUE(game.IsRunning());
        // The delay spreads the kills over the save: none in round 0, up to about 900 microseconds
        // in round 3.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 300) * round));
        game.Kill();
        ASSERT_GT(game.Latest(), passedAtStart);

        LaunchIntoShortLoop();
        // Latest is stored after a step returns, but the step saves before that. With Latest at 7,
        // a kill during the next save leaves 7 or 8, depending on whether the save was completed.
        EXPECT_THAT(LevelsPassed(), testing::AnyOf(game.Latest(), game.Latest() + 1));
    }
    EXPECT_THAT(Warnings, IsEmpty());
}

TEST_F(SavingTest, ADamagedFileGivesAWarningAndANewGameThatIsKept) {
    SaveAndQuit();
    fs::resize_file(file, fs::file_size(file) / 2);
    Launch();
    PlayAsNewPlayer();
    ExpectToResumeAt("Level2");
    // Exactly one warning over both launches, so the second one found the new file sound.
    EXPECT_THAT(Warnings, ElementsAre(HasSubstr("damaged")));
}

TEST_F(SavingTest, AFolderThatCannotBeWrittenCostsNoProgressOnceItCanBeAgain) {
    LaunchAt("Level1");
    Restart();
    {
        const WriteProtection protection(DataFolder().Path());
        ExpectToResumeAt("Level1");
        SkipLevel();
        EXPECT_THAT(Warnings, Contains(HasSubstr("Cannot save")));
        // Read through a store of its own, which shows that the file still holds the old level
        // although the game has moved on.
        EXPECT_EQ(Engine::PreferenceStore(file).GetString("-$Default$NextLevelName"), "Level1");
    }
    // The level passed under protection was held in memory, and must reach the file before the new
    // game reads it.
    ExpectToResumeAt("Level2");
}

TEST_F(SavingTest, ValuesOfTheWrongTypeOrOutOfAllReasonLeaveTheGamePlayable) {
    // The last two have the right type for the numbers, and the first for the texts.
    for (const char* value : {"'<b>{0}%s' || x'ff00'", "0.5", "-2147483648", "2147483647"}) {
        SCOPED_TRACE(value);
        SaveAndQuit();
        // The UPDATE has no WHERE, so it hits all entries; the INSERT first adds those the game
        // may not have written yet. The value goes in as an SQL expression, which keeps 0.5 a
        // number, and as an argument of format, which leaves its "{0}" alone.
        Engine::Database(file, 0).Execute(
            fmt::format("INSERT OR IGNORE INTO entries(key) VALUES ('-$Default$NextLoop'), ('-$Default$IsTutorials'), "
                        "('LastUser'), ('Users'); UPDATE entries SET value = {}",
                        value)
                .c_str());
        Launch();
        GoToSelector();
        Press(ShippedLevelNames().back());
        Press("Play");
        AwaitControl();
        SkipLevel();
        // After the last shipped level the game goes round to the first.
        ExpectToResumeAt("Level1");
        Restart();
        fs::remove(file);
    }
}

TEST_F(SavingTest, TwoRunningCopiesBothPlayOnAndLeaveASoundSave) {
    SaveAndQuit();
    LaunchIntoShortLoop();
    ForkedCopy other([&] { return PassLevel(); });
    // Both copies save to the same file meanwhile. The loop runs until each has made its steps, or
    // stops early if the other copy ends.
    for (int steps = 0; other.IsRunning() && (steps < 6 || other.Latest() < 6); ++steps) PassLevel();

    const int passedByOther = other.Latest();
    LaunchIntoShortLoop();
    EXPECT_GE(LevelsPassed(), 4) << "a copy that starts now takes up the progress";
    // The other copy must still be passing levels after this launch, not merely be alive.
    EXPECT_TRUE(WaitUntil([&] { return other.Latest() > passedByOther; }));
    EXPECT_THAT(Warnings, testing::Not(Contains(HasSubstr("damaged"))));
}

TEST_F(SavingTest, ACopyThatStartsWhileAnotherHangsInASaveIsPlayableAndSparesTheProgress) {
    LaunchAt("Level9");
    Restart();
    {
        // The open transaction locks the file during the launch. Closing the connection at the end
        // of the block drops the transaction and frees the file.
        Engine::Database other(file, 0);
        other.Execute("BEGIN EXCLUSIVE");
        Launch();
    }
    PlayAsNewPlayer();
    // The new player's progress to Level2 must not have replaced what the locked file held.
    ExpectToResumeAt("Level9");
    EXPECT_THAT(Warnings, ElementsAre(HasSubstr("will not be kept")));
}

}  // namespace
}  // namespace Testing
