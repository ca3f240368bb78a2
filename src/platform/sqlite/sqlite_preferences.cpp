/*
 * Keeps preferences in memory in layers and tries to write them out on commit. Reads look in
 * uncommitted_ first and then in committed_; commit() folds the first into the second and queues
 * the same changes in unsaved_ until a write succeeds. A failed write leaves that queue in place,
 * so play continues from memory. Changes that were never committed are lost with the object.
 */
#include "platform/sqlite/sqlite_preferences.h"

#include <fmt/core.h>

#include <utility>

#include "platform/log.h"
#include "platform/sqlite/damaged_files.h"

namespace skyrend::platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kInMemory = ":memory:";
constexpr int kCommitsBetweenRetries = 60;  // about a second of play

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path file) : path_(std::move(file)) {
    if (path_ == kInMemory || !fs::exists(path_)) return;
    // DamagedStore derives from StoreError, so its handler must stand first, or a damaged file
    // would be left unread instead of being moved aside.
    try {
        committed_ = PreferenceFile::read(path_);
    } catch (const DamagedStore& damage) {
        keepAside(damage.what());
    } catch (const StoreError& error) {
        leaveUnread(error.what());
    }
}

SqlitePreferences::~SqlitePreferences() {
    writeUnsaved();
}

bool SqlitePreferences::has(std::string_view key) const {
    return find(key) != nullptr;
}

int SqlitePreferences::getInt(std::string_view key, int fallback) const {
    // find() gives null for an absent key and get_if passes null on, so a missing key and a value
    // of the other type both end in the fallback.
    const int* number = std::get_if<int>(find(key));
    return number ? *number : fallback;
}

std::string SqlitePreferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

void SqlitePreferences::setInt(std::string_view key, int value) {
    change(key, value);
}

void SqlitePreferences::setString(std::string_view key, std::string_view value) {
    change(key, std::string(value));
}

void SqlitePreferences::remove(std::string_view key) {
    change(key, std::nullopt);
}

void SqlitePreferences::commit() {
    for (auto& [key, value] : uncommitted_) {
        if (value) {
            committed_[key] = *value;
        } else {
            committed_.erase(key);
        }
        // Moved only after committed_ has its copy. An in-memory store queues nothing, which
        // leaves writeUnsaved() without work.
        if (path_ != kInMemory) unsaved_[key] = std::move(value);
    }
    uncommitted_.clear();

    // A failure sets the count to 60: the next 59 commits only queue their changes, and the 60th
    // tries the disk again.
    if (failing_ && --commitsUntilRetry_ > 0) return;
    writeUnsaved();
}

const PreferenceValue* SqlitePreferences::find(std::string_view key) const {
    if (const auto changed = uncommitted_.find(key); changed != uncommitted_.end()) {
        const auto& value = changed->second;
        return value ? &*value : nullptr;
    }
    const auto stored = committed_.find(key);
    return stored != committed_.end() ? &stored->second : nullptr;
}

void SqlitePreferences::change(std::string_view key, std::optional<PreferenceValue> value) {
    // The earlier change is dropped first so that find() sees the committed value. With 3
    // committed, setting 5 and then 3 leaves no change at all.
    if (const auto earlier = uncommitted_.find(key); earlier != uncommitted_.end())
        uncommitted_.erase(earlier);
    const PreferenceValue* stored = find(key);
    const bool same = stored ? value == *stored : !value;
    if (!same) uncommitted_.emplace(key, std::move(value));
}

void SqlitePreferences::keepAside(std::string_view reason) {
    const std::optional<fs::path> aside = moveDatabaseAside(path_);
    if (!aside) {
        warn(fmt::format("{} is damaged ({}) and cannot be moved; playing from the defaults without saving",
                         path_.string(), reason));
        path_ = kInMemory;
        unsaveable_ = true;
        return;
    }
    // path_ stays as it was, so the next write creates a new file under the old name.
    keptAside_ = aside->string();
    warn(fmt::format("the saved game is damaged ({}); it is kept as {} and the game starts from the defaults",
                     reason, aside->string()));
}

// What cannot be read may still be the player's progress, which a later start may read: it is neither moved
// nor written over.
void SqlitePreferences::leaveUnread(std::string_view reason) {
    warn(fmt::format("cannot read {} ({}); it is left as it is and play starts from the defaults, unsaved",
                     path_.string(), reason));
    leftUnread_ = path_.string();
    path_ = kInMemory;
    unsaveable_ = true;
}

void SqlitePreferences::writeUnsaved() {
    if (unsaved_.empty()) return;
    try {
        // Opened at the first write, so a run that commits no change creates no file.
        if (!file_) file_ = PreferenceFile::openToWrite(path_);
        file_->write(unsaved_);
        unsaved_.clear();
        failing_ = false;
    } catch (const StoreError& error) {
        // A connection that failed must not be used again; the next try opens a new one.
        file_.reset();
        commitsUntilRetry_ = kCommitsBetweenRetries;
        if (!std::exchange(failing_, true)) {
            warn(fmt::format("cannot save to {}: {}; play goes on and saving will be tried again",
                             path_.string(), error.what()));
        }
    }
}

}  // namespace skyrend::platform
