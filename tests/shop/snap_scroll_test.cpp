/*
 * Moves the main menu's carousel with timed drags and an interrupted touch, then checks where it
 * comes to rest. A page rests in the middle when its world x is 0, and currentMode() has to agree
 * with that page.
 */
#include <gtest/gtest.h>

#include "flow/mode_selector.h"
#include "lab/pilot/take_off.h"
#include "menus/main_menu_gui.h"

namespace skyrend::lab {
namespace {

/// How far the page lies from the middle of the main menu's carousel.
float offsetOf(const GameDriver& game, const std::string& page) {
    return game.find("carousel/" + page)->worldPosition().x;
}

TEST(SnapScroll, AQuickSwipeTurnsOnePageAndAnyOtherDragEndsOnTheNearest) {
    // The rows share one game, so each drag starts from the page where the last one ended: the
    // fourth turns from career to multiplayer, the fifth goes on to tournament and the sixth comes
    // back.
    const struct {
        float distance, seconds;
        GameMode mode;
        const char* page;
    } drags[]{
        {125, 0.2F, GameMode::career, "career"},  // no page before the first
        {-125, 0.5F, GameMode::career, "career"},
        {-90, 0.1F, GameMode::career, "career"},
        {-125, 0.2F, GameMode::multiplayer, "multiplayer"},
        {-200, 1, GameMode::tournament, "tournament"},
        {125, 0.2F, GameMode::multiplayer, "multiplayer"},
    };
    GameDriver game;
    const float y = game.find("MainMenu/carousel")->worldPosition().y;
    for (const auto& [distance, seconds, mode, page] : drags) {
        SCOPED_TRACE(testing::Message() << distance << " units in " << seconds << " s");
        // Centred on the middle: -125 runs from x 62.5 to -62.5.
        game.drag({-distance / 2, y}, {distance / 2, y}, seconds);
        game.wait(1);
        EXPECT_EQ(currentMode(), mode);
        EXPECT_EQ(offsetOf(game, page), 0);
    }
}

TEST(SnapScroll, TheArrowsEndWithThePagesAndOnlyTheCurrentPagesDotIsLit) {
    GameDriver game;
    for (int page = 0; page < kGameModeCount; ++page) {
        chooseMode(game, static_cast<GameMode>(page));
        EXPECT_EQ(game.isShown("MainMenu/previous"), page > 0);
        EXPECT_EQ(game.isShown("MainMenu/next"), page < kGameModeCount - 1);
        int dot = 0;
        for (const auto& icon : game.find("MainMenu/dots")->children()) {
            // The lit dot is the one that is wider than it is high.
            EXPECT_EQ(icon->size.x > icon->size.y, dot++ == page);
        }
    }
}

TEST(SnapScroll, ADragCutShortByLeavingTheScreenDoesNotLeaveItBetweenPages) {
    GameDriver game{seasonedPlayer(12)};
    const float y = game.find("MainMenu/carousel")->worldPosition().y;
    game.press({50, y});
    game.frame();
    game.moveTo({-50, y});
    game.frame();
    // Without a carousel caught between two pages the rest would prove nothing.
    ASSERT_LT(offsetOf(game, "career"), 0);
    // The menu is left while the finger is still down; it is lifted only afterwards.
    MainMenuGUI::instance->OnPlayButtonClick();
    game.release();
    tapWhenReady(game, "Briefing/home");
    game.waitFor("MainMenu");
    EXPECT_EQ(offsetOf(game, "career"), 0);
}

}  // namespace
}  // namespace skyrend::lab
