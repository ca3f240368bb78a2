#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "server/query.h"

struct sqlite3;

namespace skyrend::server {

/// A connection to the service's SQLite file. Every failure throws `std::runtime_error`.
class Database {
public:
    /// Opens or makes the file, with its folder and its tables. ":memory:" keeps nothing.
    explicit Database(const std::filesystem::path& file);

    /// Whether the file is there and is no sound database. It reads all of it, and changes nothing.
    static bool isDamaged(const std::filesystem::path& file);

    /// Starts a statement with its parameters bound. It is compiled once, so `sql` must be a literal.
    template <typename... Values>
    Query query(const char* sql, const Values&... values) {
        Query started(compiled(sql));
        (started.bind(values), ...);
        return started;
    }

    /// Runs a statement that gives no rows and returns how many it changed.
    template <typename... Values>
    int run(const char* sql, const Values&... values) {
        query(sql, values...).next();
        return changes();
    }

    /// Commits all that `work` writes, or nothing if it throws.
    template <typename Work>
    void transaction(const Work& work) {
        run("BEGIN IMMEDIATE");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    std::int64_t lastInsertedId() const;
    /// A number that changes whenever another connection has written to the file.
    std::int64_t outsideVersion();

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* compiled(const char* sql);
    int changes() const;
    void rollBack();

    std::unique_ptr<sqlite3, Release> connection_;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace skyrend::server
