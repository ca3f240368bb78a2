#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyrend {

/// One value of a JSON data file. Cheap to copy, and valid for the life of the process.
///
/// Asking for anything the file does not hold throws a std::runtime_error of one line, such as
/// "data/skies.json: skies[3].speed: expected a number".
class DataNode {
public:
    /// The root of the file, which is read only the first time it is asked for.
    static DataNode load(const std::filesystem::path& file);

    DataNode operator[](std::string_view key) const;
    DataNode operator[](std::size_t index) const;
    bool has(std::string_view key) const;

    /// The number of items of a list, or of entries of an object.
    std::size_t size() const;
    std::vector<DataNode> items() const;
    /// The keys and values of an object, in the order of the file.
    std::vector<std::pair<std::string, DataNode>> entries() const;

    float number() const;
    float number(float min, float max) const;
    int integer() const;
    int integer(int min, int max) const;
    bool boolean() const;
    const std::string& text() const;

    /// Rejects this value for a reason that only the caller can know.
    [[noreturn]] void fail(std::string_view why) const;

private:
    struct Value;

    explicit DataNode(const Value& value) : value_(&value) {}

    const Value* value_;
};

}  // namespace skyrend
