#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Error.h"
#include "engine/Device/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class DatabaseError : public Error {
public:
    DatabaseError(const std::string& message, bool isDamage) : Error(message), IsDamage(isDamage) {}

    bool IsDamage;  ///< The file's content is at fault, not a lock, a permission or a full disk.
};

/// The little of SQLite that the preference store needs. Every failure throws DatabaseError. Closing rolls back an
/// open transaction.
class Database {
public:
    class Statement {
    public:
        /// Parameters count from 1, columns from 0.
        void Bind(int parameter, const PreferenceStore::Value& value);
        /// False once there is no further row; the statement can then run again.
        bool NextRow();
        /// None for what is no 32-bit integer, real or text.
        std::optional<PreferenceStore::Value> Column(int column) const;

    private:
        friend class Database;
        explicit Statement(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mStatement;
    };

    /// Creates the file if need be. `patience` is how many milliseconds to wait for another process's lock.
    Database(const std::filesystem::path& file, int patience);

    Statement Prepare(const char* sql);
    void Execute(const char* sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

}  // namespace Engine
