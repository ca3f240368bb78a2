#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

struct sqlite3_stmt;

namespace skyrend::server {

/// One run of a compiled statement. Parameters are bound, and columns read, from left to right.
class Query {
public:
    explicit Query(sqlite3_stmt* statement) : statement_(statement) {}

    template <typename Value>
    void bind(const Value& value) {
        if constexpr (std::is_convertible_v<Value, std::string_view>) {
            bindText(value);
        } else {
            bindInteger(static_cast<std::int64_t>(value));
        }
    }

    /// Moves to the next row; false when there is none.
    bool next();

    /// The next column of the row. A `std::string_view` lasts until the next row.
    template <typename Value>
    Value read() {
        if constexpr (std::is_convertible_v<Value, std::string_view>) {
            return Value(readText());
        } else {
            return static_cast<Value>(readInteger());
        }
    }

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bindText(std::string_view text);
    void bindInteger(std::int64_t number);
    std::string_view readText();
    std::int64_t readInteger();
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
    int parameter_ = 1;
    int column_ = 0;
};

}  // namespace skyrend::server
