/*
 * Starts the game through startGame, waits and shoots a single screen.
 */
#include "lab/tour/tour.h"
#include "scene/game_scenes.h"

namespace skyrend::lab {

void tourSplash(Tour& tour) {
    tour.start({.scene = startGame}).wait(1);
    tour.shoot("splash");
}

}  // namespace skyrend::lab
