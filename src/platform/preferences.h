#pragma once

#include <string>
#include <string_view>

namespace skyrend::platform {

/// The player's lasting key-value store. Changes show at once and reach the disk together on `commit`.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool has(std::string_view key) const = 0;
    /// A key that is absent or holds the other kind of value reads as the fallback.
    virtual int getInt(std::string_view key, int fallback) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback) const = 0;
    int getInt(std::string_view key) const { return getInt(key, 0); }
    std::string getString(std::string_view key) const { return getString(key, {}); }

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view key) = 0;

    /// Stores all changes or none; touches no disk if no value changed, and retries after a failure.
    virtual void commit() = 0;

    // What the player is told of, as play goes on regardless.
    /// Where a store that was found damaged has been kept; empty if none was.
    virtual std::string keptAside() const { return {}; }
    /// Where a store that could not be read was found and left as it was, never to be written; empty if none.
    virtual std::string leftUnread() const { return {}; }
    /// Whether the changes of the last commit, or of some before it, are not on the disk yet.
    virtual bool cannotSave() const { return false; }
};

}  // namespace skyrend::platform
