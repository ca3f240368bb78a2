#pragma once

#include <string>

#include "engine/core/color.h"

namespace skyrend {

/// How a piece of the interface is painted: a picture, or without one a rounded panel.
struct Face {
    std::string picture;
    Color fill = kWhite;  ///< the panel's colour, or the picture's tint
    Color ink = kWhite;   ///< for the words and icons on it
    float radius = 0;
    Color edge = kClear;  ///< the colour of the lip and the outline
    float lip = 0;        ///< a band along the bottom that makes a button stand out
    float outline = 0;
    float shadow = 0;  ///< how far a soft shadow reaches
};

}  // namespace skyrend
