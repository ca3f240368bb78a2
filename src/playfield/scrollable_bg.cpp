/*
 * Advances the pattern's vertical offset and keeps only its fraction, so the value stays below 1
 * however long a run lasts.
 */
#include "playfield/scrollable_bg.h"

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/plane.h"
#include "flow/sky_layers.h"

namespace skyrend {

void ScrollableBG::onUpdate() {
    if (!Plane::instance || !(isPlaying() || GameManager::instance->gameState == GameState::pregame)) return;
    bg->offset.y = glm::fract(bg->offset.y + speed * engine().time().delta);
}

}  // namespace skyrend
