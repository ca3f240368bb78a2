#include "platform/sqlite/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace skyrend::platform {
namespace {

using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

int check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the file has other tables than ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedStore(sqlite3_errstr(result));
    }
    throw StoreError(sqlite3_errstr(result));
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return Statement{statement};
}

bool nextRow(const Statement& statement) {
    return check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

void bindValue(const Statement& statement, int place, int number) {
    check(sqlite3_bind_int(statement.get(), place, number));
}

void bindValue(const Statement& statement, int place, const std::string& text) {
    check(sqlite3_bind_text(statement.get(), place, text.data(), static_cast<int>(text.size()), nullptr));
}

std::string textAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PreferenceValue valueAt(const Statement& row, int column) {
    if (sqlite3_column_type(row.get(), column) == SQLITE_INTEGER)
        return sqlite3_column_int(row.get(), column);
    return textAt(row, column);
}

std::string uriOf(const std::filesystem::path& file, std::string_view options) {
    std::string uri = "file:";
    for (const unsigned char byte : std::filesystem::absolute(file).lexically_normal().string()) {
        uri += fmt::format("%{:02x}", byte);
    }
    return fmt::format("{}?{}", uri, options);
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    check(result);
}

void PreferenceFile::close(sqlite3* database) {
    sqlite3_close(database);
}

PreferenceFile PreferenceFile::openToWrite(const std::filesystem::path& file) {
    PreferenceFile store(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // With a write-ahead log a commit waits for no disk, and still survives the death of the process.
    store.execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    return store;
}

PreferenceValues PreferenceFile::read(const std::filesystem::path& file) {
    // SQLite takes an empty file for a new store, so a file that has lost all of its bytes would pass for
    // a new player, in silence.
    std::error_code sizeUnknown;
    if (std::filesystem::file_size(file, sizeUnknown) == 0 && !sizeUnknown) throw DamagedStore("it is empty");
    // Reading a log usually takes a shared index file, which a full or read-only disk cannot give. An
    // exclusive connection keeps the index in memory, and needs no locks since the game holds the whole
    // folder.
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(file.string() + "-wal", ignored);
    PreferenceFile store(uriOf(file, hasLog ? "vfs=unix-none" : "immutable=1"),
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_db_config(store.database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    store.execute("PRAGMA locking_mode = EXCLUSIVE");
    return store.readAll();
}

PreferenceValues PreferenceFile::readAll() {
    const Statement verdict = prepare(database_.get(), "PRAGMA quick_check");
    if (!nextRow(verdict) || textAt(verdict, 0) != "ok") throw DamagedStore("its pages are inconsistent");

    PreferenceValues values;
    const bool isNew = !nextRow(prepare(database_.get(), "SELECT 1 FROM sqlite_schema"));
    if (isNew) return values;
    const Statement rows = prepare(database_.get(), "SELECT key, value FROM preferences");
    while (nextRow(rows)) values.emplace(textAt(rows, 0), valueAt(rows, 1));
    return values;
}

void PreferenceFile::write(const PreferenceChanges& changes) {
    execute("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
        const Statement statement = prepare(database_.get(), value ? "REPLACE INTO preferences VALUES (?, ?)"
                                                                   : "DELETE FROM preferences WHERE key = ?");
        bindValue(statement, 1, key);
        if (value) std::visit([&](const auto& held) { bindValue(statement, 2, held); }, *value);
        check(sqlite3_step(statement.get()));
    }
    execute("COMMIT");
}

void PreferenceFile::execute(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace skyrend::platform
