#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace skyrend {

class SkyLayers;

/// Blows the sky's pattern down the screen during a briefing and a run.
class ScrollableBG : public Component {
public:
    ScrollableBG(Handle<SkyLayers> bg, float speed) : bg(std::move(bg)), speed(speed) {}

    Handle<SkyLayers> bg;
    float speed;  ///< tiles a second

private:
    void onUpdate() override;
};

}  // namespace skyrend
