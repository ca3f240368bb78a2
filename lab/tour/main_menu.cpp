/*
 * Takes pictures of the main menu for a newcomer, for a seasoned player on each mode's page, after
 * a jump in time, and with three kinds of broken store. Each kind of player or store needs its own
 * game, while the jump in time restarts the one already running.
 */
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "support/scratch_folder.h"

namespace skyrend::lab {

void tourMainMenu(Tour& tour) {
    GameDriver& newcomer = tour.start({.dailyBonus = true});
    newcomer.waitFor("MainMenu/dailyBonus");
    tour.shoot("menu-daily-bonus");
    chooseMode(newcomer, GameMode::survival);
    newcomer.wait(2);
    tour.shoot("menu-locked");
    newcomer.tap("MainMenu/play");
    tour.shoot("menu-locked-popup");

    GameSetup setup = seasonedPlayer(42);
    setup.coins = 128'450;
    GameDriver& game = tour.start(setup);
    for (int page = 0; page < kGameModeCount; ++page) {
        chooseMode(game, static_cast<GameMode>(page));
        tour.shoot("menu-page-" + std::to_string(page));
    }

    // The clock moves before the restart, so that the game starts up again on the later day and
    // finds the news due.
    constexpr double kUntilDecember = 190 * FakeClock::kDay;
    game.clock().now += kUntilDecember;
    game.restart();
    game.waitFor("MainMenu/christmasNews");
    tour.shoot("menu-christmas-news");

    // A damaged store is kept aside, one in a folder that cannot be written to is never saved, and one that
    // cannot be read is left alone.
    static const ScratchFolder folder;
    // The folder is static and outlives this call, so a repeated tour would otherwise find the
    // store that the previous one left here.
    std::filesystem::remove_all(folder / "data");
    folder.write("data/preferences.db", std::string(300, '?'));
    tour.start({.dataFolder = folder / "data"}).waitFor("MainMenu/storeNotice");
    tour.shoot("menu-store-damaged");
    tour.start({.dataFolder = folder / "nowhere" / "data"}).waitFor("MainMenu/storeNotice");
    tour.shoot("menu-store-unsaved");
    // A directory takes the place of the database file, so the path exists but cannot be read as a
    // store.
    std::filesystem::create_directories(folder / "unread" / "preferences.db");
    tour.start({.dataFolder = folder / "unread"}).waitFor("MainMenu/storeNotice");
    tour.shoot("menu-store-unreadable");
}

}  // namespace skyrend::lab
