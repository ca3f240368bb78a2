#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace skyrend {

/// Jolts the view for a few frames.
class CameraShake : public Component {
public:
    static inline Handle<CameraShake> instance;

    float ShakeIntensity = 0;
    float ShakeDecay = 0.01F;  ///< taken from the intensity each frame
    bool Shaking = false;

    void DoShake(float intensity = 0.1F);

private:
    void onCreate() override { instance = this; }
    void onUpdate() override;
};

}  // namespace skyrend
