#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/handle.h"

struct sqlite3;

namespace skyrend::platform {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// New values by key; a key without a value is removed.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// The disk refused, or the file is in use; trying again later may work.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is not a sound store.
struct DamagedStore : StoreError {
    using StoreError::StoreError;
};

/// A connection to the SQLite file that holds the preferences. Every failure is thrown as a StoreError.
class PreferenceFile {
public:
    /// Creates the file if there is none.
    static PreferenceFile openToWrite(const std::filesystem::path& file);
    /// Reads an existing file without changing it, even on a full or read-only disk.
    static PreferenceValues read(const std::filesystem::path& file);

    /// Stores all of the changes or none. After a failure the connection must be dropped.
    void write(const PreferenceChanges& changes);

private:
    PreferenceFile(const std::string& name, int flags);
    static void close(sqlite3* database);

    PreferenceValues readAll();
    void execute(const char* sql);

    Handle<sqlite3, close> database_;
};

}  // namespace skyrend::platform
