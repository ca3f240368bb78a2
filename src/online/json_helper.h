#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skyrend {

/// One record of a reply. A key that is missing, or holds the other kind of value, reads as "" or 0.
class JsonRow {
public:
    std::string text(std::string_view key) const;
    /// Truncated, and held within the limits of an int.
    int integer(std::string_view key) const;

private:
    friend class RowReader;

    std::map<std::string, std::variant<int, std::string>, std::less<>> fields_;
};

/// Reads the service's replies, whatever they hold.
class JsonHelper {
public:
    /// As long as the service lets a text be; the rest of a longer one is cut off.
    static constexpr std::size_t kLongestText = 128;
    /// More keys than any record of the service has (a recorded game has 67); later ones are not kept.
    static constexpr int kMostFields = 96;

    /// Empty unless the reply is a JSON array of objects. Reading stops after `mostRows` records, and
    /// whatever follows them is left unread.
    static std::optional<std::vector<JsonRow>> FromJson(std::string_view reply, std::size_t mostRows);
};

}  // namespace skyrend
