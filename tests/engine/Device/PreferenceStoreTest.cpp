/*
 * Tests the preference file through real SQLite databases on disk: types, damage, failed saves,
 * locks and a process killed in the middle of a save. Most tests write with one store and read
 * with a fresh one, so that a value has to pass through the file. Direct access by Database sets
 * up rows, tables and locks that the store itself would not make. Warnings are captured, since a
 * store reports trouble there and through the result of Save.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Device/Database.h"
#include "engine/Device/PreferenceStore.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public testing::Test {
protected:
    // The store lives for this call alone, so each use stands for a separate run of a program.
    void SaveLevel(int level) {
        PreferenceStore store(file);
        store.SetInt("level", level);
        EXPECT_TRUE(store.Save());
    }

    Testing::LogCapture log;
    Testing::TemporaryFolder folder;
    // Built from folder, so it has to be declared after it. The subfolder game does not exist at
    // first, and the first save has to make it.
    std::filesystem::path file = folder / "game/preferences.db";
};

TEST_F(PreferenceStoreTest, KeepsValuesWithTheirTypes) {
    // The length is given because the text holds a zero byte, at which a C string would end. It
    // counts bytes: 26 before the zero, the zero itself and two for the accented letter.
    const std::string awkward("'); DROP TABLE entries; --\0é", 29);
    PreferenceStore store(file);
    store.SetInt("int", -7);
    // A whole float and a string of digits are the values most easily taken for integers on the
    // way.
    store.SetFloat("whole", 1);
    store.SetFloat("tenth", 0.1f);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetString(awkward, awkward);
    ASSERT_TRUE(store.Save());

    PreferenceStore again(file);
    EXPECT_EQ(again.GetInt("int"), -7);
    EXPECT_EQ(again.GetFloat("whole"), 1);
    EXPECT_EQ(again.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(again.FindString("digits"), "12");
    EXPECT_EQ(again.FindString("empty"), "");
    EXPECT_EQ(again.FindString(awkward), awkward);
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST_F(PreferenceStoreTest, AValueOfAnotherTypeGivesTheFallback) {
    SaveLevel(3);
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give 5 instead of the fallback. The
    // last two rows have keys that are not text; they must not keep the other entries from being
    // read.
    Database(file, 0).Execute(
        "INSERT INTO entries VALUES ('text', '5'), ('real', 5.0), ('huge', 4294967301), ('blob', x'05'), "
        "('null', NULL), (NULL, 1), (x'00', 1)");

    const PreferenceStore store(file);
    for (const char* key : {"text", "real", "huge", "blob", "null"}) EXPECT_EQ(store.GetInt(key, -1), -1) << key;
    EXPECT_EQ(store.FindString("level"), std::nullopt);
    EXPECT_EQ(store.GetInt("level"), 3);
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsKeptAside) {
    SaveLevel(3);
    const std::string sound = folder.Read(file);
    std::filesystem::remove(file);
    // The third kind of damage is a sound database whose table has the wrong columns.
    Database(file, 0).Execute("CREATE TABLE entries(other)");
    const std::pair<std::string, const char*> cases[] = {{"Not a database at all.", ".damaged"},
                                                         {sound.substr(0, sound.size() / 2), ".damaged2"},
                                                         {folder.Read(file), ".damaged3"}};
    for (const auto& [content, suffix] : cases) {
        folder.Write(file, content);
        log.Warnings.clear();
        EXPECT_FALSE(PreferenceStore(file).Has("level"));
        EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("damaged")));
        // After the damaged file is set aside, saving has to work at once with a new one.
        SaveLevel(4);
        EXPECT_EQ(PreferenceStore(file).GetInt("level"), 4);
    }
    // Each damaged file keeps its bytes under a name of its own; a later one does not replace an
    // earlier one.
    for (const auto& [content, suffix] : cases) EXPECT_EQ(folder.Read(file.string() + suffix), content);
}

TEST_F(PreferenceStoreTest, AFileDamagedDuringTheRunIsReplacedByAllValues) {
    SaveLevel(3);
    PreferenceStore store(file);
    folder.Write(file, "Not a database at all.");
    store.SetInt("score", 9);
    // The first save finds the damage and fails, and the second writes a new file. Level was not
    // changed since it was loaded, so writing the changed score alone would lose it.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("level"), 3);
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheValuesAndIsTriedAgain) {
    const auto obstacle = folder.Write("game", "A file in the folder's place, which stops even the superuser.");
    PreferenceStore store(file);
    store.SetInt("level", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(store.GetInt("level"), 3);

    std::filesystem::remove(obstacle);
    // Nothing is set again before this save, so the failed one must have left its change marked as
    // unsaved.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("level"), 3);
}

TEST_F(PreferenceStoreTest, TwoCopiesKeepEachOthersEntriesAndOutlastEachOthersLocks) {
    SaveLevel(1);
    PreferenceStore second(file);
    SaveLevel(2);
    // The second store still holds level 1 from its start. It changed only the score, so its save
    // must leave the 2 in the file alone.
    second.SetInt("score", 9);
    {
        // Closing this connection at the end of the block ends its transaction and with it the
        // lock.
        Database first(file, 0);
        first.Execute("BEGIN EXCLUSIVE");
        EXPECT_FALSE(second.Save());
    }
    EXPECT_TRUE(second.Save());

    const PreferenceStore third(file);
    EXPECT_EQ(third.GetInt("level"), 2);
    EXPECT_EQ(third.GetInt("score"), 9);
}

TEST_F(PreferenceStoreTest, AFileThatWasLockedAtTheStartIsNeverSavedOver) {
    SaveLevel(27);
    std::optional<Database> other(std::in_place, file, 0);
    other->Execute("BEGIN EXCLUSIVE");
    PreferenceStore store(file);
    // The lock is gone before the save, yet the save must still fail: the store could not read the
    // file and does not know what it would overwrite.
    other.reset();

    store.SetInt("level", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("will not be kept")));
    EXPECT_EQ(PreferenceStore(file).GetInt("level"), 27);
}

TEST_F(PreferenceStoreTest, AProcessKilledWhileSavingLeavesOneWholeSave) {
    constexpr int Keys = 100;
    for (int round = 0; round < 12; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            PreferenceStore store(file);
            // The child saves until it is killed and so never returns into the test runner. All
            // 100 keys get the same number in a save, which makes a mixture of two saves visible.
            for (int save = store.GetInt("0") + 1;; ++save) {
                for (int key = 0; key < Keys; ++key) store.SetInt(std::to_string(key), save);
                store.Save();
            }
        }
        while (!std::filesystem::exists(file.string() + "-journal")) std::this_thread::yield();
        // SQLite keeps its journal beside the file during a transaction, so a save is under way
        // here. The delay grows from 0 to 7.7 ms over the rounds and moves the kill to different
        // moments of the saving.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that its locks are released before the file is opened.
        waitpid(saver, nullptr, 0);

        // Reading the file makes SQLite roll back a save whose journal was left behind, which
        // returns it to the last complete one.
        const PreferenceStore store(file);
        for (int key = 1; key < Keys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), store.GetInt("0"));
    }
    EXPECT_THAT(log.Warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
