/*
 * Parses each JSON file once into a tree of values that stays in a static map, so that a DataNode
 * can be a mere pointer into it. The typed getters check the kind of a value through expect, and a
 * mismatch ends in fail, which walks the parent links to name the file and the path.
 */
#include "engine/data/data_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "platform/json_file.h"

namespace skyrend {

using Json = nlohmann::ordered_json;

/// A parsed value that knows where it stands, so that an error can say so. It never moves once filled.
struct DataNode::Value {
    // Lists and objects are only marked here; the items of both stand in `children`. A JSON null
    // leaves the content as monostate.
    struct List {};
    struct Object {};

    const Value* parent = nullptr;
    std::string name;  ///< its key in an object, or the file's name for the root
    std::variant<std::monostate, bool, double, std::string, List, Object> content;
    std::vector<Value> children;

    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(content);
    }

    // Gives the content if it is of this kind and throws otherwise; the kind's name completes the
    // message, as in "expected a number".
    template <class Kind>
    const Kind& expect(std::string_view kindName) const {
        if (!is<Kind>()) DataNode(*this).fail(fmt::format("expected {}", kindName));
        return std::get<Kind>(content);
    }

    // Null means that the key is missing, while a value that is no object throws.
    const Value* find(std::string_view key) const {
        expect<Object>("an object");
        const auto found = std::ranges::find(children, key, &Value::name);
        return found == children.end() ? nullptr : &*found;
    }

    // Built from the root down: the root gives nothing, then "skies", "skies[3]" and
    // "skies[3].speed". The index is the value's offset in its parent's vector, so it need not be
    // stored.
    std::string path() const {
        if (!parent) return {};
        const std::string above = parent->path();
        if (parent->is<List>()) return fmt::format("{}[{}]", above, this - parent->children.data());
        return above.empty() ? name : fmt::format("{}.{}", above, name);
    }

    const std::string& fileName() const { return parent ? parent->fileName() : name; }

    // Every number is kept as a double, which holds whole numbers exactly up to 2^53; integer()
    // checks later whether one is whole.
    void fill(const Json& json) {
        if (json.is_boolean()) content = json.get<bool>();
        if (json.is_number()) content = json.get<double>();
        if (json.is_string()) content = json.get<std::string>();
        if (json.is_array()) content = List{};
        if (json.is_object()) content = Object{};
        if (!json.is_structured()) return;

        // Reserving is essential: if the vector grew, filled children would move and their own
        // children would point at the old places.
        children.reserve(json.size());
        for (auto item = json.begin(); item != json.end(); ++item) {
            // The child takes its final place before it is filled, because filling hands its
            // address to the next level.
            children.push_back({.parent = this, .name = json.is_object() ? item.key() : std::string()});
            children.back().fill(item.value());
        }
    }
};

DataNode DataNode::load(const std::filesystem::path& file) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Value>> roots;

    // Held while reading too, so two threads that ask for the same file parse it once.
    const std::scoped_lock lock(mutex);
    // The key is the path as given, so two spellings of one path make two trees. If reading
    // throws, the entry stays null and the next call tries again.
    auto& root = roots[file.string()];
    if (!root) {
        const Json json = platform::readJsonFile(file);
        root = std::make_unique<Value>();
        root->name = file.string();
        root->fill(json);
    }
    return DataNode(*root);
}

DataNode DataNode::operator[](std::string_view key) const {
    const Value* found = value_->find(key);
    // Reported at the object, as the missing value has no path of its own.
    if (!found) fail(fmt::format("\"{}\" is missing", key));
    return DataNode(*found);
}

DataNode DataNode::operator[](std::size_t index) const {
    value_->expect<Value::List>("a list");
    // Asking for index 2 in a list of two says "expected at least 3 items, found 2".
    if (index >= size()) fail(fmt::format("expected at least {} items, found {}", index + 1, size()));
    return DataNode(value_->children[index]);
}

bool DataNode::has(std::string_view key) const {
    return value_->find(key) != nullptr;
}

std::size_t DataNode::size() const {
    // An object passes straight away; anything else must be a list, and the message names both.
    if (!value_->is<Value::Object>()) value_->expect<Value::List>("a list or an object");
    return value_->children.size();
}

std::vector<DataNode> DataNode::items() const {
    value_->expect<Value::List>("a list");
    std::vector<DataNode> nodes;
    nodes.reserve(size());
    for (const Value& child : value_->children) nodes.push_back(DataNode(child));
    return nodes;
}

std::vector<std::pair<std::string, DataNode>> DataNode::entries() const {
    value_->expect<Value::Object>("an object");
    std::vector<std::pair<std::string, DataNode>> nodes;
    nodes.reserve(size());
    for (const Value& child : value_->children) nodes.emplace_back(child.name, DataNode(child));
    return nodes;
}

float DataNode::number() const {
    const double value = value_->expect<double>("a number");
    // Checked first, since converting a double beyond the float range, such as 1e39, is undefined.
    if (std::abs(value) > std::numeric_limits<float>::max()) fail("the number is too large");
    return static_cast<float>(value);
}

float DataNode::number(float min, float max) const {
    const float value = number();
    // Both bounds are allowed values.
    if (value < min || value > max) fail(fmt::format("expected {} to {}, found {}", min, max, value));
    return value;
}

int DataNode::integer() const {
    return integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int DataNode::integer(int min, int max) const {
    const double value = value_->expect<double>("a whole number");
    // Judged by value and not by spelling: 3.0 passes and 3.5 does not. The range is compared as a
    // double, before a cast that could overflow.
    if (value != std::trunc(value)) fail("expected a whole number");
    if (value < min || value > max) fail(fmt::format("expected {} to {}, found {}", min, max, value));
    return static_cast<int>(value);
}

bool DataNode::boolean() const {
    return value_->expect<bool>("true or false");
}

const std::string& DataNode::text() const {
    return value_->expect<std::string>("a text");
}

void DataNode::fail(std::string_view why) const {
    const std::string path = value_->path();
    // For the root the path is empty, and the message is just the file's name and the reason.
    throw std::runtime_error(
        fmt::format("{}: {}{}{}", value_->fileName(), path, path.empty() ? "" : ": ", why));
}

}  // namespace skyrend
