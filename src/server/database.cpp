/*
 * Opens the SQLite file, lays down its tables and runs statements over one connection. Statements
 * are compiled at first use and kept by their text, and the templates in the header bind and step
 * them. Failures to open or compile become exceptions that carry SQLite's message. The check for
 * damage works apart from this, on a read-only connection of its own.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace skyrend::server {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// With a write-ahead log and normal syncing, a commit outlives the process without waiting for the disk.
// A better score replaces its row, so among equal scores the lower id is the earlier one.
// A post changes a few bytes on each of some ten pages, so small pages mean less to write.
constexpr const char* kSchema = R"(
PRAGMA page_size = 1024;
PRAGMA journal_mode = WAL;
PRAGMA wal_autocheckpoint = 2000;
PRAGMA synchronous = NORMAL;
PRAGMA cache_size = -32768;
BEGIN;
CREATE TABLE IF NOT EXISTS games (
    id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, user TEXT NOT NULL, name TEXT NOT NULL,
    country TEXT NOT NULL, plane INTEGER NOT NULL, missiles_hit INTEGER NOT NULL,
    deaths INTEGER NOT NULL, final_score INTEGER NOT NULL, scores TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS games_by_kind ON games (kind, id, user);
CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL, week INTEGER NOT NULL,
    user TEXT NOT NULL, name TEXT NOT NULL, country TEXT NOT NULL, plane INTEGER NOT NULL,
    score INTEGER NOT NULL, UNIQUE (board, week, user));
CREATE INDEX IF NOT EXISTS scores_global ON scores (board, week, score DESC);
CREATE INDEX IF NOT EXISTS scores_by_country ON scores (board, week, country, score DESC);
CREATE TABLE IF NOT EXISTS weeks (
    board INTEGER NOT NULL, week INTEGER NOT NULL, awarded INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (board, week)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS awards (
    id INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL, national INTEGER NOT NULL,
    user TEXT NOT NULL, name TEXT NOT NULL, country TEXT NOT NULL, plane INTEGER NOT NULL,
    score INTEGER NOT NULL, place INTEGER NOT NULL, coins INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS awards_unpaid ON awards (board, user) WHERE paid = 0;
CREATE TABLE IF NOT EXISTS posts (
    board INTEGER NOT NULL, week INTEGER NOT NULL, user TEXT NOT NULL, post TEXT NOT NULL,
    PRIMARY KEY (board, week, user, post)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS devices (
    user TEXT PRIMARY KEY, name TEXT NOT NULL, platform TEXT NOT NULL, version TEXT NOT NULL,
    last_seen INTEGER NOT NULL) WITHOUT ROWID;
COMMIT;
)";

}  // namespace

Database::Database(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    // With NOMUTEX, SQLite does not guard the connection, so two threads must not use it at the
    // same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite may hand out a connection even when opening fails. Owning it before the check means
    // that the throw below closes it.
    connection_.reset(opened);
    // The timeout is set first so that it already holds while the schema runs.
    if (result != SQLITE_OK || sqlite3_busy_timeout(opened, kBusyTimeoutMs) != SQLITE_OK ||
        sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errmsg(opened)));
    }
}

bool Database::isDamaged(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, Release> connection(opened);
    // SQLite gives the single row "ok" for a sound file and descriptions of faults otherwise.
    // `strcmp` is 0 only for "ok"; any other value stops the run with SQLITE_ABORT.
    const auto abortUnlessOk = [](void* /*context*/, int /*columns*/, char** verdict, char** /*names*/) {
        return std::strcmp(*verdict, "ok");
    };
    if (result == SQLITE_OK)
        result = sqlite3_exec(opened, "PRAGMA quick_check", abortUnlessOk, nullptr, nullptr);
    // Other failures, such as a missing file or a lock held elsewhere, say nothing about damage
    // and give false.
    return result == SQLITE_ABORT || result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

std::int64_t Database::lastInsertedId() const {
    // An ignored insert leaves this id as it was, and so does one into a WITHOUT ROWID table such
    // as `weeks`.
    return sqlite3_last_insert_rowid(connection_.get());
}

std::int64_t Database::outsideVersion() {
    Query version = query("PRAGMA data_version");
    version.next();
    return version.read<std::int64_t>();
}

sqlite3_stmt* Database::compiled(const char* sql) {
    // The key is a view, so the characters must outlive the map. If compiling throws, the empty
    // entry stays and the next call tries again.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(connection_.get()));
        }
        statement.reset(prepared);
    }
    // Calls with equal text share one statement, so a query must be done with before the same text
    // is started again.
    return statement.get();
}

int Database::changes() const {
    // Counts the rows of the latest INSERT, UPDATE or DELETE, and BEGIN or COMMIT does not reset
    // it. An ignored insert counts 0, by which `Boards::post` knows a repeat.
    return sqlite3_changes(connection_.get());
}

void Database::rollBack() {
    // The result is of no use: after some failures SQLite has rolled back already.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Release::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that has unfinalised statements. The class declares
    // `statements_` after `connection_`, so they are destroyed first; keep that order.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace skyrend::server
