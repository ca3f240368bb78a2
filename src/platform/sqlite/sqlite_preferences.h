#pragma once

#include <filesystem>

#include "platform/preferences.h"
#include "platform/sqlite/preference_file.h"

namespace skyrend::platform {

/// Preferences that are read from memory and committed to an SQLite file.
class SqlitePreferences final : public Preferences {
public:
    /// ":memory:" gives a store that lasts as long as this object. A damaged file is kept aside and the store
    /// starts empty. A file that is there but cannot be read is left alone: the store starts empty and is
    /// never saved.
    explicit SqlitePreferences(std::filesystem::path file);
    /// Tries once more to store what a failed commit left over.
    ~SqlitePreferences() override;

    using Preferences::getInt;
    using Preferences::getString;
    bool has(std::string_view key) const override;
    int getInt(std::string_view key, int fallback) const override;
    std::string getString(std::string_view key, std::string_view fallback) const override;

    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    void commit() override;
    std::string keptAside() const override { return keptAside_; }
    std::string leftUnread() const override { return leftUnread_; }
    bool cannotSave() const override { return failing_ || unsaveable_; }

    /// Everything, as of the last commit.
    const PreferenceValues& committed() const { return committed_; }

private:
    const PreferenceValue* find(std::string_view key) const;
    void change(std::string_view key, std::optional<PreferenceValue> value);
    void keepAside(std::string_view reason);
    void leaveUnread(std::string_view reason);
    void writeUnsaved();

    std::filesystem::path path_;
    std::optional<PreferenceFile> file_;
    PreferenceValues committed_;
    PreferenceChanges uncommitted_;  ///< only what differs from `committed_`
    PreferenceChanges unsaved_;      ///< committed, but not yet taken by the disk
    std::string keptAside_;
    std::string leftUnread_;
    /// The file is never written over: it could not be read, or it is damaged and could not be moved.
    bool unsaveable_ = false;
    bool failing_ = false;
    int commitsUntilRetry_ = 0;
};

}  // namespace skyrend::platform
