#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Typed values under text keys, held in memory and written to an SQLite file by Save(). Trouble with the file is
/// never more than a warning: the values go on living in memory.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// Reads the file, which need not exist; a damaged one is renamed aside. With an empty path nothing is kept.
    /// Nor is anything when the file is locked or unreadable: a run that starts from nothing must not save over the
    /// progress that it has never seen.
    explicit PreferenceStore(std::filesystem::path file = {});

    bool Has(std::string_view key) const { return mValues.contains(key); }
    // A value of another type counts as absent.
    int GetInt(std::string_view key, int fallback = 0) const { return Find<int>(key).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Find<float>(key).value_or(fallback); }
    std::optional<std::string> FindString(std::string_view key) const { return Find<std::string>(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return FindString(key).value_or(std::string(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Writes what has changed, in one transaction, so that a second running copy keeps the entries that only it has
    /// set. After a failure (false) the next call tries again.
    bool Save();
    bool HasUnsavedChanges() const { return !mChangedKeys.empty(); }

private:
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto entry = mValues.find(key);
        const T* value = entry == mValues.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    void Set(std::string_view key, Value value);
    void Load();
    void WriteChanges() const;
    bool MoveDamagedFileAside(std::string_view reason);

    std::filesystem::path mFile;
    std::map<std::string, Value, std::less<>> mValues;
    std::set<std::string, std::less<>> mChangedKeys;
    bool mIsUnread = false;
    std::optional<std::string> mDamage;  ///< What is wrong with a file that is still in the way.
};

}  // namespace Engine
