/*
 * Opens the briefing for several levels and modes and reads its texts, then checks that pro mode
 * speeds up the game clock for a single run.
 */
#include <gtest/gtest.h>

#include "lab/pilot/take_off.h"

namespace skyrend::lab {
namespace {

TEST(Briefing, TellsWhatTheRunAsksFor) {
    struct Case {
        int level;
        GameMode mode;
        const char* title;
        const char* firstRow;
    };
    // The expected text needs the no-break space between number and unit; an ordinary space would
    // not match.
    const Case cases[] = {{1, GameMode::career, "Objectives", "Survive in air for 20\u00A0secs"},
                          {3, GameMode::career, "Objectives", "Collect 1 Power-up"},
                          {101, GameMode::career, "FREE PLAY", ""},
                          {7, GameMode::survival, "SURVIVAL", ""},
                          {7, GameMode::timeattack, "TIME ATTACK", ""}};
    for (const auto& [level, mode, title, firstRow] : cases) {
        GameDriver game{seasonedPlayer(level)};
        chooseMode(game, mode);
        game.tap("MainMenu/play");
        const std::string screen = mode == GameMode::career ? "Briefing/" : "ModeBriefing/";
        const std::string row = screen + "objective0";
        EXPECT_EQ(game.text(screen + "title"), title);
        // A row that is not shown counts as empty text, so one comparison covers both cases: at
        // level 101 it demands that there is no objective at all.
        EXPECT_EQ(game.isShown(row) ? game.text(row) : "", firstRow);
        EXPECT_NE(game.text(screen + "tipText"), "");
    }
}

TEST(Briefing, ProModeSpeedsUpOneRunOnly) {
    GameDriver game{seasonedPlayer(5)};
    game.tap("MainMenu/play");
    tapWhenReady(game, "Briefing/proMode");
    game.tap("Briefing/play");
    EXPECT_EQ(game.engine().time().scale, 1.5F);

    tapWhenReady(game, "CareerDisplay/pause");
    tapWhenReady(game, "Pause/home");
    takeOff(game);
    // Nothing switched pro mode off in between, so the new run itself has to start at normal
    // speed.
    EXPECT_EQ(game.engine().time().scale, 1);
}

}  // namespace
}  // namespace skyrend::lab
