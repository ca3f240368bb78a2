/*
 * Throws the camera to a random offset each frame, within a reach that shrinks to nothing, then
 * centres it once.
 */
#include "flow/camera_shake.h"

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kUnitsPerIntensity = 2.5F;

}  // namespace

void CameraShake::DoShake(float intensity) {
    ShakeIntensity = intensity;
    Shaking = true;
}

void CameraShake::onUpdate() {
    if (ShakeIntensity > 0) {
        Random& random = engine().decorRandom();
        const float reach = ShakeIntensity * kUnitsPerIntensity;
        engine().camera().shake = {random.number(-reach, reach), random.number(-reach, reach)};
        // The default 0.1 starts with a reach of 0.25 and lasts about ten frames.
        ShakeIntensity -= ShakeDecay;
    } else if (Shaking) {
        Shaking = false;
        engine().camera().shake = {};
    }
}

}  // namespace skyrend
