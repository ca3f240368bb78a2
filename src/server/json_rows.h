#pragma once

#include <string>
#include <string_view>

namespace skyrend::server {

/// Writes a JSON array of flat records straight into text. A match reply has some 1,700 fields, and
/// building a document tree for them would cost more than all the rest of the request.
class JsonRows {
public:
    void startRow();
    /// Keys are written as they are; values must hold no control characters.
    void add(std::string_view key, std::string_view value);
    void add(std::string_view key, int value);
    std::string finish() &&;

private:
    void addKey(std::string_view key);

    std::string text_;
};

}  // namespace skyrend::server
