/*
 * Drops a dash whenever the object has come farther than `dist` from the last one; the fade
 * routine then removes its own object.
 */
#include "playfield/sketch_lines.h"

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void SketchLineParticle::onLateUpdate() {
    const Vec2 here = object().worldPosition();
    if (glm::distance(here, savedLinePosition) <= dist) return;
    SketchLinesContainer::instance->object().instantiate(sketchLine, here, angleOf(savedLinePosition - here));
    // Only a drop moves the mark, so small steps add up: at 0.5 a frame on a straight way, 0.8 is
    // passed in every second frame.
    savedLinePosition = here;
}

Routine SketchFadeEffect::spriteEffect() {
    co_await seconds(fadeTimer);
    while (object().opacity > 0) {
        object().opacity = moveToward(object().opacity, 0, engine().time().delta / kFadeSeconds);
        co_await nextFrame();
    }
    object().destroy();
}

}  // namespace skyrend
