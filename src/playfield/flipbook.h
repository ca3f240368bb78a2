#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace skyrend {

class Sprite;

/// Shows pictures in turn on a sprite, in game time, from a random one on.
class Flipbook : public Component {
public:
    Flipbook(Handle<Sprite> sprite, std::vector<std::string> pictures, float picturesPerSecond)
        : sprite_(std::move(sprite)), pictures_(std::move(pictures)), picturesPerSecond_(picturesPerSecond) {}

private:
    void onStart() override;
    void onUpdate() override;

    Handle<Sprite> sprite_;
    std::vector<std::string> pictures_;
    float picturesPerSecond_;
    float turned_ = 0;
};

}  // namespace skyrend
