/*
 * Steps a SQLite statement through its rows, with counters that advance on each bind and read.
 * Bind every parameter before the first next, and call next before reading a row. A failed bind or
 * step throws with SQLite's own message.
 */
#include "server/query.h"

#include <sqlite3.h>

#include <stdexcept>

namespace skyrend::server {

bool Query::next() {
    column_ = 0;
    const int result = sqlite3_step(statement_.get());
    check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

void Query::bindText(std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data();  // a null pointer would bind NULL
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not last until the
    // step.
    check(sqlite3_bind_text(statement_.get(), parameter_++, bytes, static_cast<int>(text.size()),
                            SQLITE_TRANSIENT) == SQLITE_OK);
}

void Query::bindInteger(std::int64_t number) {
    check(sqlite3_bind_int64(statement_.get(), parameter_++, number) == SQLITE_OK);
}

std::string_view Query::readText() {
    // Text comes before length: fetching it may convert the value, and the byte count must be that
    // of the converted text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column_));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column_++))};
}

std::int64_t Query::readInteger() {
    return sqlite3_column_int64(statement_.get(), column_++);
}

void Query::check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
}

void Query::Reset::operator()(sqlite3_stmt* statement) const {
    // Resets without finalizing, so the compiled statement outlives this run.
    sqlite3_reset(statement);
}

}  // namespace skyrend::server
