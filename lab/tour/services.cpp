/*
 * Takes pictures of the leaderboards, the share sheet, the rewarded video and the message shown
 * when no video is to be had. Scores are reported first, so that the boards have entries when they
 * open.
 */
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "platform/games_services.h"
#include "shop/ads_coordinator.h"

namespace skyrend::lab {

void tourServices(Tour& tour) {
    GameSetup setup = seasonedPlayer(12);
    setup.config.playerName = "Amelia";
    GameDriver& game = tour.start(setup);

    platform::GamesServices& boards = game.engine().services().gamesServices;
    boards.reportScore(1'285, setup.config.googlePlayLeaderboardID);
    boards.reportScore(94, setup.config.googlePlayLeaderboardIDSurvival);
    boards.reportScore(7, setup.config.googlePlayLeaderboardIDDuels);
    game.tap("MainMenu/leaderboard");
    tour.shoot("leaderboards");
    game.back();

    game.tap("MainMenu/share");
    tour.shoot("share");
    game.back();

    AdsCoordinator::instance->ShowRewardedAdForCoins();
    // The two waits add up: the second picture is taken 2.5 after the video was asked for.
    game.wait(1);
    tour.shoot("video-chase");
    game.wait(1.5F);
    tour.shoot("video-crash");

    // Advertising is switched off in the configuration, so the request below ends in the error
    // popup.
    GameDriver& withoutVideos = tour.start({.config = {.advertising = false}});
    AdsCoordinator::instance->ShowRewardVideo();
    withoutVideos.waitFor("VideoError");
    tour.shoot("no-video");
}

}  // namespace skyrend::lab
