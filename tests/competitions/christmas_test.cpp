/*
 * Flies the Christmas competition in the driven game and checks its planes, steering, scoring,
 * results and ways out. Many tests build an EmptyLane, which stops the spawners, picks a carousel
 * page and takes off; the test then sends bats at a chosen offset, ends the run by a crash and
 * reads the texts, coins, stored values or posted forms. Helpers that take no game read static
 * instances, so they must be called while a driver is alive. What has to outlast a session is
 * checked after a restart.
 */
#include <gtest/gtest.h>

#include "competitions/christmas_in_game_gui.h"
#include "engine/draw/sprite.h"
#include "flow/mode_selector.h"
#include "flow/plane.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/endings.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/shown_elements.h"
#include "playfield/follow_icons.h"
#include "playfield/plane_properties.h"
#include "playfield/spawner_manager.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "text/localization_manager.h"
#include "text/settings.h"

namespace skyrend::lab {
namespace {

using Texts = LocalizationManager;

/// A Christmas run in which no bat and no pick-up appears but those that are staged.
struct EmptyLane : GameDriver {
    // Level 20 is fixed here, while plane, coins, page and language vary. The coins belong to the
    // player before take-off, so the price of a plane comes out of them.
    explicit EmptyLane(const std::string& plane = "normal", int coins = 0, GameMode page = GameMode::career,
                       platform::Language language = platform::Language::english)
        : GameDriver({.level = 20, .coins = coins, .language = language}) {
        // Both spawners stop before take-off, so a score read later comes from staged bats alone.
        SpawnerManager::instance->missilespawner->setEnabled(false);
        SpawnerManager::instance->bonusspawner->setEnabled(false);
        // The page is set before take-off because a test compares runs begun from different pages.
        ModeSelector::instance->SelectMode(static_cast<int>(page));
        takeOffForChristmas(*this, plane);
        frame();
    }

    /// Sends a bat down the lane, so far to the side of the plane, and waits until it is gone.
    void meetBat(float aside) {
        // An offset of 0 puts the bat in the plane's path: guns or a shield score 25, and without
        // them the run ends in the continue offer. An offset of 3 lets it pass for 10. The handle
        // turns false once the bat is gone, which is what the wait looks for.
        const Handle<Object> bat = stageBat(*this, {aside, 4});
        waitUntil([&] { return !bat; });
        frame();
    }

    std::string score() const { return text("ChristmasDisplay/score"); }
};

float planeX() {
    return Plane::instance->object().position.x;
}

std::string planePicture() {
    return PlaneProperties::instance->planeSprite->picture;
}

// The plane costs 5,000: 4,985 coins are too few, the video adds the missing 15, and the next tap
// on the card brings the balance to 0.
TEST(Christmas, TheCoinsPlaneIsRefusedUntilItIsPaidForOnce) {
    GameDriver game{{.coins = 4'985}};
    tapWhenReady(game, "MainMenu/christmas");
    tapWhenReady(game, "ChristmasBriefing/card/coins");
    // A refusal must change neither the selected plane nor the balance.
    EXPECT_EQ(game.text("normal/caption"), Texts::selectedString);
    EXPECT_EQ(game.coins(), 4'985);

    tapWhenReady(game, "noCoinsPopup/video");
    // The wait has to outlast the video, since ok is tapped straight after it.
    game.wait(5.1F);
    game.tap("noCoinsPopup/ok");
    game.tap("ChristmasBriefing/card/coins");
    EXPECT_EQ(game.coins(), 0);

    // The restart shows that the purchase was saved. With 0 coins a second charge could not be
    // met, so the picture below appears only if the plane is still owned.
    game.restart();
    tapWhenReady(game, "MainMenu/christmas");
    EXPECT_EQ(game.text("VIP/caption"), Texts::selectedString);
    EXPECT_EQ(game.text("card/coins/caption"), Texts::boughtString);
    tapWhenReady(game, "ChristmasBriefing/card/coins");
    game.frame();
    EXPECT_EQ(planePicture(), "planes/xmas-coins");
    EXPECT_EQ(game.coins(), 0);
}

TEST(Christmas, WithNoVideoThePopupStillLeadsToTheCoinScreenAndBack) {
    GameDriver game{{.config = {.advertising = false}}};
    tapWhenReady(game, "MainMenu/christmas");
    tapWhenReady(game, "ChristmasBriefing/card/coins");
    // The popup gets time to settle, because a button that is merely late could not be tapped
    // either, and the check would prove nothing.
    game.wait(0.5F);
    EXPECT_FALSE(game.canTap("noCoinsPopup/video"));
    game.tap("noCoinsPopup/buy");
    tapWhenReady(game, "CoinShop/close");
    game.tap("ChristmasBriefing/play");
    EXPECT_EQ(planePicture(), "planes/xmas-normal");
}

TEST(Christmas, ADragEndsTheHintForGoodAndDragsAndButtonsKeepThePlaneInTheLane) {
    EmptyLane game;
    EXPECT_TRUE(game.isShown("dragHint"));
    // A drag of 25 across the screen moves the plane by 1 in the lane.
    game.drag({0, 100}, {25, 100});
    EXPECT_FALSE(game.isShown("dragHint"));
    EXPECT_NEAR(planeX(), 1, 0.01);

    // The press and the wait after it carry the plane about 2 to the left, from 1 to -1. A slide
    // that began from the middle would end near -2, outside the tolerance.
    game.press(game.find("Controls/left")->worldPosition());
    game.wait(0.2F);
    game.release();
    game.wait(0.2F);
    EXPECT_NEAR(planeX(), -1, 0.2) << "a slide starts where the drag has left the plane";

    // A full second is more than the way to the edge takes, so the plane is held at exactly 3.5.
    // The drag after it would add 170 / 25 = 6.8 and must add nothing.
    game.press(game.find("Controls/right")->worldPosition());
    game.wait(1);
    game.release();
    game.frame();
    EXPECT_EQ(planeX(), 3.5F);
    game.drag({0, 100}, {170, 100});
    EXPECT_EQ(planeX(), 3.5F);

    // The hint stays away in a new session too, so its end must have been saved.
    game.restart();
    takeOffForChristmas(game);
    EXPECT_FALSE(game.isShown("dragHint"));
}

TEST(Christmas, BatsComeAndGoBeyondTheEdgesAndScoreTenForPassing) {
    // The spawner stays on here, because the place where it puts a bat is what is tested, on a
    // tall screen.
    GameDriver game{{.size = {1125, 2436}}};
    takeOffForChristmas(game);
    const auto& bats = FollowIcons::instance->SpawnedBat;
    // The list must hold a bat before its front is read, so a failed wait ends the test.
    ASSERT_TRUE(game.waitUntil([&] { return !bats.empty(); }));
    // With the first bat out the spawner stops, or later bats would add to the score of 10.
    SpawnerManager::instance->missilespawner->setEnabled(false);
    const Handle<Object> bat = bats.front()->object();
    // Positive above the upper or below the lower edge of the view, negative inside it. Taking the
    // larger of the two lets one measure serve for both the coming and the going.
    const auto distanceOutOfView = [&] {
        const Rect view = game.engine().camera().view();
        return std::max(bat->position.y - view.max.y, view.min.y - bat->position.y);
    };
    EXPECT_GT(distanceOutOfView(), 0.75F);

    // The plane goes to the edge on the other side from the bat, so that the bat passes instead of
    // hitting it.
    Plane::instance->object().position.x = bat->position.x > 0 ? -3.5F : 3.5F;
    float lastSeen = 0;
    // A bat that is gone has no position, so the distance is noted at each check while the handle
    // still holds. The last value tells how far outside the view the bat was removed.
    game.waitUntil([&] {
        if (bat) lastSeen = distanceOutOfView();
        return !bat;
    });
    EXPECT_GT(lastSeen, 0.4F);
    EXPECT_EQ(game.text("ChristmasDisplay/score"), "10");
}

TEST(Christmas, TheGunsAndTheShieldOfTheirPlanesScoreTwentyFive) {
    {
        // This game ends with its block, before the next one is built on the same static
        // instances. Of its 5,007 coins the plane takes 5,000, and the counter pads the remaining
        // 7 to two digits.
        EmptyLane game{"coins", 5'007};
        EXPECT_EQ(game.text("ChristmasDisplay/coins"), "07");
        tapWhenReady(game, "Powers/shield");
        game.meetBat(0);
        EXPECT_EQ(game.score(), "25");
    }
    EmptyLane game{"VIP"};
    EXPECT_FALSE(game.isShown("Powers/shield"));
    game.meetBat(0);
    EXPECT_EQ(game.score(), "25");

    game.wait(11);
    // The crash is called directly, since a bat sent at this plane is shot down. The bat after the
    // revival adds 25 to the 25 kept.
    Plane::instance->Explode();
    tapWhenReady(game, "ContinueOffer/revive");
    game.frame();
    game.meetBat(0);
    EXPECT_EQ(game.score(), "50") << "a continue keeps the score and the guns";
}

TEST(Christmas, ItsCountersStayClearOfTheContinueOffer) {
    EmptyLane game;
    crashToOffer(game);
    // The size is multiplied by the world scale, so that elements under different parents can be
    // compared in the same space.
    const auto areaOf = [&](std::string_view path) {
        const Object& object = *game.find(path);
        const Transform place = object.worldTransform();
        return Rect::around(place.position, object.rectSize() * place.scale);
    };
    const Rect card = areaOf("ContinueOffer/offer1");
    for (const char* counter : {"ChristmasDisplay/coinsPlate", "ChristmasDisplay/scorePlate"})
        EXPECT_FALSE(areaOf(counter).overlaps(card)) << counter;
}

TEST(Christmas, ARunIsTheSameFromEveryPageOfTheCarousel) {
    for (int page = 0; page < kGameModeCount; ++page) {
        SCOPED_TRACE(page);
        EmptyLane game{"normal", 0, static_cast<GameMode>(page)};
        const InGameGUI& display = *InGameGUI::instance;
        // The timer is noted at the start and must be unchanged 11 seconds later, even when the
        // run began from the page of a timed mode.
        const float clock = display.timeAttackTimer;
        stageCoin(game, {0, 1});
        game.wait(11);
        EXPECT_EQ(game.engine().time().scale, 1);
        EXPECT_EQ(display.timeAttackTimer, clock);
        EXPECT_EQ(display.tscore, 0);
        EXPECT_EQ(MissionManager::instance->coinPointsCollected, 0);

        // Losing the focus brings up the pause page, and the run goes on from there before the bat
        // is met.
        game.setFocus(false);
        game.setFocus(true);
        tapWhenReady(game, "Pause/play");
        game.meetBat(0);
        // Read after the crash and before the results, so that a payment made by the results page
        // would show.
        const int coins = game.coins();
        tapWhenReady(game, "ContinueOffer/decline");
        game.waitFor("ChristmasResults");
        EXPECT_EQ(game.text("ChristmasResults/score"), "0");
        EXPECT_EQ(game.coins(), coins);
        for (const char* best : {"HIGHSCORE", "HIGHSCORES", "HIGHSCORETA", "BESTTIMETA"}) {
            EXPECT_EQ(game.preferences().getInt(best), 0) << best;
        }
    }
}

TEST(Christmas, TheScoreIsPostedUntilItArrivesAndAgainWhenAVideoHasDoubledIt) {
    EmptyLane game{"VIP"};
    game.meetBat(3);
    // The first post fails. Clearing the answers lets the second through with 10, and doubling
    // sends a third with 20.
    game.http().answers[kChristmas.scoreScript] = {.failed = true};
    crashToResults(game, "ChristmasResults");
    game.wait(0.5F);
    EXPECT_TRUE(game.showsText(Texts::errorSubmittingScore));
    game.http().answers.clear();
    game.tap("postAgain");
    game.wait(3.5F);
    EXPECT_TRUE(game.showsText(Texts::scoreSubmittedString));
    game.wait(1);
    EXPECT_TRUE(game.showsText("#1"));

    game.tap("double");
    tapWhenReady(game, "doubleScorePopup/ok");
    EXPECT_FALSE(game.canTap("double"));
    const auto posts = game.http().postsTo(kChristmas.scoreScript);
    // The entries are read by index below, so a wrong count must stop the test here.
    ASSERT_EQ(posts.size(), 3);
    EXPECT_EQ(posts[1].field("finalscore"), "10");
    // The whole form is compared, so a field added, dropped or changed fails the test.
    EXPECT_EQ(posts[2].form, (platform::Form{{"userid", savedState().tPlayerID},
                                             {"playername", savedState().tPlayerName},
                                             {"platform", "android"},
                                             {"planeid", "2"},
                                             {"finalscore", "20"},
                                             {"appversion", "v1.0.2"},
                                             {"devicetoken", ""},
                                             {"gamemode", "halloween"}}));
    game.tap("ChristmasResults/share");
    EXPECT_EQ(game.desktop().clipboard,
              "My score in Skyrend: 20! " + platform::Config{}.shareMessageMainMenu);
}

TEST(Christmas, TheResultsShowTheCoinBesideThePlayersCoinsOnATallScreenToo) {
    for (const platform::PixelSize size : {platform::PixelSize{540, 960}, {1125, 2436}}) {
        GameDriver game{{.level = 20, .size = size}};
        takeOffForChristmas(game, "normal");
        crashToResults(game, "ChristmasResults");
        EXPECT_TRUE(shownElements(game).contains("ChristmasResults/page/coin"))
            << size.width << "x" << size.height;
    }
}

TEST(Christmas, TheDoubledScoreStandsWhereEachLanguageSetsIt) {
    // The number stands last in some languages and inside the sentence in others. The zero-width
    // spaces in the Japanese line are part of the text and must match as well.
    const std::pair<platform::Language, const char*> cases[] = {
        {platform::Language::english, "Your Score is Doubled : 20"},
        {platform::Language::japanese, "スコアが\u200B2倍の\u200B20に\u200Bなりました！"},
        {platform::Language::chinese, "得分翻倍：20"},
        {platform::Language::korean, "점수가 2배가 되었습니다! (20점)"},
        {platform::Language::russian, "Счёт удвоен: 20"}};
    for (const auto& [language, line] : cases) {
        SCOPED_TRACE(platform::languageCode(language));
        EmptyLane game{"VIP", 0, GameMode::career, language};
        game.meetBat(3);
        crashToResults(game, "ChristmasResults");
        tapWhenReady(game, "double");
        game.waitFor("doubleScorePopup/ok");
        // Only the end of the body is compared, so text before the line is left open.
        EXPECT_TRUE(game.text("doubleScorePopup/body").ends_with(line)) << game.text("doubleScorePopup/body");
    }
}

TEST(Christmas, EveryWayOutGivesBackThePlayersPlaneSkyAndControls) {
    using Taps = std::vector<std::string>;
    // Each list is tapped in order and must end at the main menu. The first starts in flight, the
    // others on the results page, which a crash has to bring up first.
    for (const Taps& taps : {Taps{"ChristmasDisplay/pause", "Pause/home"},
                             {"ChristmasResults/home"},
                             {"ChristmasResults/retry", "ChristmasBriefing/home"},
                             {"ChristmasResults/shop", "Hangar/home"},
                             {"ChristmasResults/shop", "Hangar/play", "Briefing/home"}}) {
        SCOPED_TRACE(taps.back());
        GameDriver game{
            {.store = [](auto& store) { store.setInt(keys::kControllerIndex, Settings::kTouchHalves); }}};
        // Plane and sky are noted before take-off, as the run replaces them.
        const std::string ownPlane = planePicture();
        const Color ownSky = game.engine().camera().background;
        takeOffForChristmas(game, "VIP");
        game.wait(1);
        if (taps.front().starts_with("ChristmasResults")) crashToResults(game, "ChristmasResults");
        for (const std::string& button : taps) tapWhenReady(game, button);
        game.wait(0.2F);

        EXPECT_TRUE(game.isShown("MainMenu"));
        EXPECT_EQ(planePicture(), ownPlane);
        EXPECT_FALSE(Plane::instance->isFiring);
        EXPECT_EQ(game.engine().camera().background, ownSky);
        EXPECT_EQ(Settings::instance->controllerIndex, Settings::kTouchHalves);
    }
}

}  // namespace
}  // namespace skyrend::lab
