#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/data/data_file.h"

namespace skyrend {

/// A text such as "#RRGGBB" or "#RRGGBBAA".
Color readColor(const DataNode& node);
/// A list of two numbers.
Vec2 readVec2(const DataNode& node);
/// A switch that is off unless the entry says otherwise.
bool readFlag(const DataNode& entry, std::string_view key);

}  // namespace skyrend
