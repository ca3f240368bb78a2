/*
 * Walks the options, the credits and the tutorial, then takes off with the other control setting.
 * The second part uses a new game, so the tiles tapped in the first do not affect it.
 */
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"

namespace skyrend::lab {

void tourOptions(Tour& tour) {
    GameSetup setup = seasonedPlayer(5);
    setup.config.supportMailAddress = "help@example.org";
    setup.config.tosUrl = setup.config.ppUrl = "https://example.org/legal";
    GameDriver& game = tour.start(setup);
    game.tap("MainMenu/settings");
    tour.shoot("options");
    for (const char* tile : {"sound", "control", "overlay"}) game.tap(std::string{"Options/"} + tile);
    tour.shoot("options-changed");
    game.tap("Options/credits");
    tour.shoot("credits");
    game.tap("Credits/close");

    game.tap("Options/tutorial");
    // Runs until the tutorial closes, so it needs no count of pages: a page without a next button
    // is the last, and its continue button ends the loop.
    for (int page = 1; game.isShown("Tutorial"); ++page) {
        tour.shoot("tutorial-" + std::to_string(page));
        game.tap(game.isShown("Tutorial/next") ? "Tutorial/next" : "Tutorial/continue");
    }

    GameDriver& byHalves = tour.start(seasonedPlayer(12));
    for (const char* button : {"MainMenu/settings", "Options/control", "Options/close"})
        tapWhenReady(byHalves, button);
    takeOff(byHalves);
    tour.shoot("display-touch-halves");
}

}  // namespace skyrend::lab
