/*
 * Reads the sky data into a row for each named plane, one for Christmas and a fallback, and finds
 * rows by plane name. The fallback is a copy of the Glider row, so a lookup has a row to return
 * for an unknown name.
 */
#include "flow/sky_table.h"

#include "engine/data/data_values.h"

namespace skyrend {
namespace {

std::array<Color, 2> readColors(const DataNode& pair) {
    return {readColor(pair[SkyRow::kLight]), readColor(pair[SkyRow::kDark])};
}

SkyRow readRow(const DataNode& entry) {
    SkyRow row;
    if (entry.has("picture")) {
        const DataNode pair = entry["picture"];
        constexpr int kLast = SkyTable::kPictureCount - 1;
        row.picture = {pair[SkyRow::kLight].integer(0, kLast), pair[SkyRow::kDark].integer(0, kLast)};
    }
    row.color = readColors(entry["color"]);
    row.gradient = readColors(entry["gradient"]);
    // Needs the picture read above: a row without one gets its gradient in both looks whatever the
    // entry says.
    row.gradientInBothLooks = !row.picture || readFlag(entry, "gradientInBothLooks");
    if (entry.has("effect")) row.effect = entry["effect"].text();
    return row;
}

}  // namespace

SkyTable SkyTable::read(const DataNode& file) {
    SkyTable table;
    table.christmas = readRow(file["christmas"]);
    table.fallback = readRow(file["planes"]["Glider"]);
    for (const auto& [name, entry] : file["planes"].entries()) table.planes[name] = readRow(entry);
    return table;
}

// The reference points into the table and must not outlive it.
const SkyRow& SkyTable::of(std::string_view plane) const {
    const auto row = planes.find(plane);
    return row == planes.end() ? fallback : row->second;
}

}  // namespace skyrend
