#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/color.h"

namespace skyrend {

class DataNode;

/// One sky. Each pair holds the value of the light look, then that of the dark one.
struct SkyRow {
    static constexpr std::size_t kLight = 0;
    static constexpr std::size_t kDark = 1;

    std::optional<std::array<int, 2>> picture;  ///< a plain gradient when unset
    std::array<Color, 2> color;
    std::array<Color, 2> gradient;
    bool gradientInBothLooks = false;
    std::string effect;
};

/// The skies, by the name of the plane that flies in them.
struct SkyTable {
    static constexpr int kPictureCount = 8;

    static SkyTable read(const DataNode& file);

    /// The default plane's for a name that has none of its own.
    const SkyRow& of(std::string_view plane) const;

    SkyRow christmas;
    SkyRow fallback;
    std::map<std::string, SkyRow, std::less<>> planes;
};

}  // namespace skyrend
