#pragma once
// Runs SQL on a database file through a connection of its own, as another program would.

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace TestSupport {

/// The error SQLite gives for `sql` on `file`, or "" when it runs.
inline std::string RunSqlOnFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    if (sqlite3_open(file.c_str(), &database) != SQLITE_OK) {
        std::string message = sqlite3_errmsg(database);
        sqlite3_close(database);
        return "cannot open: " + message;
    }
    char* error = nullptr;
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    std::string message = result == SQLITE_OK ? "" : (error ? error : "failed");
    sqlite3_free(error);
    sqlite3_close(database);
    return message;
}

} // namespace TestSupport
