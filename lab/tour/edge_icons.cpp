#include "flow/plane.h"
#include "lab/pilot/matches.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"

namespace skyrend::lab {
namespace {

/// Just beyond the corners and beside the thumb buttons, where icons would crowd the controls.
constexpr Vec2 kCrowded[] = {{-8, 13}, {-9, 12}, {9, 12.5F}, {8.5F, 13}, {9, -5.5F}, {-9, -5.5F}, {9, -12}};

/// Missiles that fly on as they were staged, so that their icons stay put while the picture is taken.
void stageCrowd(GameDriver& game) {
    for (std::size_t i = 0; i < std::size(kCrowded); ++i) {
        stageMissile(game, i % 6, kCrowded[i], 0).steeringPower = 0;
    }
    stageCoin(game, {-9, -12});
    stagePickUp(game, PickUpKind::shield, {8, 12});
}

void showCareer(Tour& tour) {
    GameSetup setup = seasonedPlayer(98);
    setup.record = [](SaveState& record) { record.shieldPlaneSelected = true; };
    GameDriver& game = tour.start(setup);
    takeOffIntoEmptySky(game);
    game.wait(1);
    stageCrowd(game);
    tour.shoot("edge-icons-career");
}

void showMatch(Tour& tour) {
    GameDriver& game = tour.start(gambler());
    openLobby(game, kMultiplayer);
    startMatch(game, kMultiplayer);
    game.wait(3);
    for (const float y : {1.5F, 2.5F, 3.5F, 4.5F}) stageMissile(game, 0, {-9, y}, 0).steeringPower = 0;
    stageCrowd(game);
    tour.shoot("edge-icons-match");
}

void showChristmas(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(30));
    takeOffForChristmas(game);
    game.wait(1);
    for (const Vec2 offset : kCrowded) stageBat(game, offset);
    tour.shoot("edge-icons-christmas");
}

}  // namespace

void tourEdgeIcons(Tour& tour) {
    showCareer(tour);
    showMatch(tour);
    showChristmas(tour);
}

}  // namespace skyrend::lab
