#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "platform/fonts.h"

namespace skyrend {

/// A text broken into lines that fit a box, at the largest size that allows it. Measures are in pixels.
struct TextLayout {
    struct Request {
        std::string text;
        Vec2 box{};
        int largestSize = 0;
        int smallestSize = 0;
        bool bold = false;
        bool hasTags = false;
        bool balanced = false;  ///< a text of several lines breaks into lines as even as they can be
        bool operator==(const Request&) const = default;
    };
    struct Run {
        std::string text;
        std::optional<Color> color;
        int x = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };

    static TextLayout make(const Request& request, platform::Fonts& fonts);

    float lineHeight() const;
    float height() const;

    std::vector<Line> lines;
    platform::FontStyle style;
    bool fits = true;  ///< false when the end had to be cut off
};

}  // namespace skyrend
