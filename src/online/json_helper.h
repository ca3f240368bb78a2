#pragma once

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
    friend class JsonHelper;

    std::map<std::string, std::variant<int, std::string>, std::less<>> fields_;
};

/// Reads the service's replies, whatever they hold.
class JsonHelper {
public:
    /// Empty unless the reply is a JSON array of objects.
    static std::optional<std::vector<JsonRow>> FromJson(std::string_view reply);
};

}  // namespace skyrend
