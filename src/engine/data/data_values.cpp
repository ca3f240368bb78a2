/*
 * Reads small engine values from data nodes and rejects a wrong form at the node itself.
 */
#include "engine/data/data_values.h"

namespace skyrend {

Color readColor(const DataNode& node) {
    const std::optional<Color> color = Color::parse(node.text());
    if (!color) node.fail("expected a colour such as #RRGGBB");
    return *color;
}

Vec2 readVec2(const DataNode& node) {
    const std::vector<DataNode> items = node.items();
    if (items.size() != 2) node.fail("expected two numbers");
    return {items[0].number(), items[1].number()};
}

bool readFlag(const DataNode& entry, std::string_view key) {
    // Presence is tested first, as the lookup throws on a missing key; a value that is not a
    // boolean still throws.
    return entry.has(key) && entry[key].boolean();
}

}  // namespace skyrend
