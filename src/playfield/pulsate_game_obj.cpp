/*
 * Steps the scale toward one bound in each frame and turns it round in the frame after it arrives,
 * whatever the game's time scale.
 */
#include "playfield/pulsate_game_obj.h"

#include "engine/engine.h"

namespace skyrend {

void PulsateGameObj::onUpdate() {
    if (currentRatio_ >= growthBound) shrinking_ = true;
    if (currentRatio_ <= shrinkBound) shrinking_ = false;
    currentRatio_ = moveToward(currentRatio_, shrinking_ ? shrinkBound : growthBound,
                               approachSpeed * engine().time().realDelta);
    object().scale = currentRatio_;
}

}  // namespace skyrend
