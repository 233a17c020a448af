/*
 * Wraps an SQLite connection and its prepared statements in owning pointers and turns failing
 * result codes into DatabaseError through Check. A statement is prepared, bound, then stepped with
 * NextRow, and its columns are read between the steps.
 */
#include "engine/Device/Database.h"

#include <utility>

#include <sqlite3.h>

namespace Engine {
namespace {

void Check(int result) {
    // SQLITE_ROW and SQLITE_DONE are how a step reports success, so steps can share this test with
    // the other calls.
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain SQL error means that the file's tables are not ours.
    throw DatabaseError(sqlite3_errstr(result),
                        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}

}  // namespace

// sqlite3_close_v2 puts off the real closing until the last statement is finalized, so a Statement
// may outlive its Database.
Database::Database(const std::filesystem::path& file, int patience) : mConnection(nullptr, sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, so it is owned before Check
    // can throw.
    mConnection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, patience);
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement::Statement(sqlite3_stmt* statement) : mStatement(statement, sqlite3_finalize) {}

void Database::Statement::Bind(int parameter, const PreferenceStore::Value& value) {
    sqlite3_stmt* statement = mStatement.get();
    if (const auto* integer = std::get_if<int>(&value)) return Check(sqlite3_bind_int(statement, parameter, *integer));
    if (const auto* real = std::get_if<float>(&value)) return Check(sqlite3_bind_double(statement, parameter, *real));
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the value may go away after the call.
    Check(sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Database::Statement::NextRow() {
    const int result = sqlite3_step(mStatement.get());
    Check(result);
    // The reset keeps the bound values for the next run. A caller that stops before the last row
    // gets no reset, and a further Bind then throws.
    if (result == SQLITE_DONE) sqlite3_reset(mStatement.get());
    return result == SQLITE_ROW;
}

std::optional<PreferenceStore::Value> Database::Statement::Column(int column) const {
    sqlite3_stmt* statement = mStatement.get();
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 integer = sqlite3_column_int64(statement, column);
            // SQLite's integers have up to 64 bits: 3000000000 gives none instead of a wrapped
            // number.
            if (!std::in_range<int>(integer)) return std::nullopt;
            return static_cast<int>(integer);
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The byte count is asked for after the text, since fetching the text may convert it;
            // using the count also keeps embedded zero bytes.
            return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
        }
        default: return std::nullopt;
    }
}

}  // namespace Engine
