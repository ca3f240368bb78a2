/*
 * Builds a JSON array by appending to one string, and reads from that string whether a bracket or
 * comma is due. Each row needs startRow before its first field, and finish comes last.
 */
#include "server/json_rows.h"

#include <fmt/format.h>

namespace skyrend::server {

void JsonRows::startRow() {
    text_ += text_.empty() ? "[{" : "},{";
}

void JsonRows::add(std::string_view key, std::string_view value) {
    addKey(key);
    text_ += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') text_ += '\\';
        text_ += c;
    }
    text_ += '"';
}

void JsonRows::add(std::string_view key, int value) {
    addKey(key);
    const fmt::format_int digits(value);
    text_.append(digits.data(), digits.size());
}

std::string JsonRows::finish() && {
    text_ += text_.empty() ? "[]" : "}]";
    return std::move(text_);
}

void JsonRows::addKey(std::string_view key) {
    // A finished field ends in a quote or a digit, so a brace here means that the row is still
    // empty.
    if (text_.back() != '{') text_ += ',';
    text_ += '"';
    text_ += key;
    text_ += '"';
    text_ += ':';
}

}  // namespace skyrend::server
