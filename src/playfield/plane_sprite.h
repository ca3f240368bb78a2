#pragma once

#include "engine/draw/sprite.h"

namespace skyrend {

/// A plane's picture, which leans into its turns and slides: seen from above, its wings draw in.
/// The rotors and lights that hang on it fade with it.
class PlaneSprite : public Sprite {
public:
    using Sprite::Sprite;

    void draw(Painter& painter, DrawContext& context) override;

private:
    void onStart() override;
    void onLateUpdate() override;
    void lean();

    Transform before_;
    float bank_ = 0;  // -1 to 1
};

}  // namespace skyrend
