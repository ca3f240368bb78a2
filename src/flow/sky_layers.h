#pragma once

#include <optional>
#include <string>

#include "engine/draw/drawable.h"

namespace skyrend {

/// The far sky behind everything: a tiled pattern that drifts slower than the field, and a haze over it.
class SkyLayers : public Drawable {
public:
    std::string picture;  ///< empty leaves the camera's background colour
    Color pictureColor = kWhite;
    Vec2 offset{};                  ///< of the pattern, in tiles
    std::optional<Color> gradient;  ///< at the bottom of the screen; it clears towards the top

    void draw(Painter& painter, DrawContext& context) override;

private:
    void drawTiles(Painter& painter) const;
};

}  // namespace skyrend
