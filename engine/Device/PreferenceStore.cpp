/*
 * Loads typed values from an SQLite file into a map at construction, and later writes back only
 * the keys changed since the last successful save. Set() notes a changed key; Save() clears the
 * notes only after the commit, so a failed save is repeated in full. A damaged file is renamed
 * aside and a new one started from what is in memory. A file that could not be read for another
 * reason blocks saving for the whole run.
 */
#include "engine/Device/PreferenceStore.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Device/Database.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Milliseconds to wait for another copy's save. Starting without one's progress is worse than a late start, whereas
// a save holds up a frame and can be repeated.
constexpr int LoadPatience = 2000;
constexpr int SavePatience = 100;

// For preferences.db this tries preferences.db.damaged, then preferences.db.damaged2 and so on, so
// that an earlier damaged file is not overwritten.
fs::path UnusedNameBeside(const fs::path& file) {
    std::error_code error;
    fs::path name = file.string() + ".damaged";
    for (int number = 2; fs::exists(name, error); ++number) name = fmt::format("{}.damaged{}", file.string(), number);
    return name;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : mFile(std::move(file)) {
    // A file that cannot even be looked for may well exist.
    std::error_code unreachable;
    if (!fs::exists(mFile, unreachable) && !unreachable) return;
    try {
        Load();
    } catch (const DatabaseError& error) {
        // Load() may have failed halfway through the rows, and part of the entries must not pass
        // for all of them.
        mValues.clear();
        if (error.IsDamage) {
            MoveDamagedFileAside(error.what());
        } else {
            mIsUnread = true;
            Log::Warning(fmt::format(
                "Cannot read the preferences in {}: {}. They stay as they are, and this run's will not be kept",
                mFile.string(), error.what()));
        }
    }
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto entry = mValues.find(key);
    // The comparison includes the type, so an int 1 over a float 1 is a change. Setting an equal
    // value leaves nothing to save.
    if (entry != mValues.end() && entry->second == value) return;
    mValues.insert_or_assign(std::string(key), std::move(value));
    mChangedKeys.emplace(key);
}

bool PreferenceStore::Save() {
    if (mChangedKeys.empty()) return true;
    if (mIsUnread) return false;
    // Damage met by an earlier save is dealt with before writing again. A successful move marks
    // every value as changed, so the new file gets them all.
    if (mDamage && !MoveDamagedFileAside(*mDamage)) return false;
    try {
        // With an empty path the save succeeds without writing, and the changes count as kept.
        if (!mFile.empty()) WriteChanges();
    } catch (const DatabaseError& error) {
        if (error.IsDamage) mDamage = error.what();
        Log::Warning(fmt::format("Cannot save the preferences in {}: {}", mFile.string(), error.what()));
        return false;
    }
    mChangedKeys.clear();
    return true;
}

void PreferenceStore::Load() {
    Database database(mFile, LoadPatience);
    // The check stops at the first problem; a sound file gives the single row "ok".
    auto check = database.Prepare("PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Column(0) != Value("ok")) throw DatabaseError("its pages are inconsistent", true);

    // A first save that was cut short leaves a sound file without the table.
    if (!database.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'entries'").NextRow()) return;
    // SQLite can hold keys that are not text, even NULL, in such a table, and std::get below would
    // throw on them.
    auto rows = database.Prepare("SELECT key, value FROM entries WHERE typeof(key) = 'text'");
    while (rows.NextRow()) {
        if (auto value = rows.Column(1)) mValues.emplace(std::get<std::string>(*rows.Column(0)), std::move(*value));
    }
}

void PreferenceStore::WriteChanges() const {
    std::error_code reportedByOpening;
    fs::create_directories(mFile.parent_path(), reportedByOpening);

    Database database(mFile, SavePatience);
    // IMMEDIATE takes the write lock at the start, so another copy's save is waited for here and
    // not between two rows. Without the COMMIT below, SQLite keeps none of the rows.
    database.Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    auto write = database.Prepare("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
    for (const std::string& key : mChangedKeys) {
        write.Bind(1, key);
        write.Bind(2, mValues.at(key));
        write.NextRow();
    }
    database.Execute("COMMIT");
}

bool PreferenceStore::MoveDamagedFileAside(std::string_view reason) {
    const std::string problem = fmt::format("The preferences in {} are damaged ({})", mFile.string(), reason);
    const fs::path aside = UnusedNameBeside(mFile);
    std::error_code error;
    fs::rename(mFile, aside, error);
    // A file that is already gone is no longer in the way, so that error counts as success.
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning(fmt::format("{} and cannot be moved aside: {}", problem, error.message()));
        mDamage = std::string(reason);
        return false;
    }

    Log::Warning(fmt::format("{}; starting a new file. The old one is now {}", problem, aside.filename().string()));
    mDamage.reset();
    // The new file starts empty, and writing only the recent changes would lose the other values.
    // When called from the constructor there are no values to mark.
    for (const auto& [key, value] : mValues) mChangedKeys.insert(key);
    return true;
}

}  // namespace Engine
