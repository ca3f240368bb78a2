#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyrend::server {

/// A field that the service will not take. The message names the field, never its value.
class BadField : public std::runtime_error {
public:
    explicit BadField(std::string_view name) : std::runtime_error("bad field: " + std::string(name)) {}
};

/// The fields of a post. The readers throw `BadField`; of two fields with one name the first counts.
class Form {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit Form(Fields fields) : fields_(std::move(fields)) {}

    /// Reads a URL-encoded body. A '%' that starts no escape stands for itself, and makes the form
    /// not well encoded.
    static Form decode(std::string_view body);

    bool isWellEncoded() const { return wellEncoded_; }
    bool holdsOnlyPlainText() const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// A short text such as a name or an id; empty when the field is missing.
    std::string_view text(std::string_view name) const;
    /// A number that must be there and lie between the bounds, which are included.
    int number(std::string_view name, int lowest, int highest) const;

private:
    const std::string* find(std::string_view name) const;

    Fields fields_;
    bool wellEncoded_ = true;
};

/// Whether a text is UTF-8 without control characters, and of a sane length.
bool isPlainText(std::string_view text);

/// The value of a text that is a decimal integer and nothing else.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace skyrend::server
