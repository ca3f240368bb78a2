/*
 * Follows the three timed offers, happy hours, the jet and the festival plane, from their button
 * or panel through the video to what they lend and how they end. The fake clock drives them:
 * skipTime() moves it and then lets the game run on, so that expiry is noticed. Restarts in
 * between show which parts live in the saved state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "lab/pilot/endings.h"
#include "lab/pilot/take_off.h"
#include "shop/shop_handler.h"

namespace skyrend::lab {
namespace {

constexpr double kDay = FakeClock::kDay;

// The wait outlasts the clip, which pays only when watched to its end.
void watchVideo(GameDriver& game, const std::string& panel) {
    tapWhenReady(game, panel + "/video");
    game.wait(5.5F);
}

// Negative seconds set the clock back. The short wait afterwards gives the game frames in which to
// react to the new time.
void skipTime(GameDriver& game, double seconds) {
    game.clock().now += seconds;
    game.wait(0.2F);
}

void startHappyHours(GameDriver& game) {
    tapWhenReady(game, "happyHours");
    watchVideo(game, "happyHoursPanel");
}

// The shop's current choice, so it has an answer on the menu as well as in the air.
std::string planeFlown() {
    return ShopHandler::instance->shopItemToUse->name();
}

GameSetup withJetOffer() {
    GameSetup setup = seasonedPlayer(3);
    // The capture copies the old function before the new one replaces it, so the call inside
    // reaches the seasoned player's record and not itself. It may be empty, hence the check. The
    // flag is set last, so that nothing in that record overrides it.
    setup.record = [seasoned = setup.record](SaveState& state) {
        if (seasoned) seasoned(state);
        state.USJetTrialOver = false;
    };
    return setup;
}

TEST(HappyHours, LastHalfAnHourOnAnyScreenAndComeBackWithALaterDay) {
    GameDriver game;
    startHappyHours(game);
    skipTime(game, 1);
    EXPECT_EQ(game.text("happyHoursPanel/timeLeft"), "29MIN 59SEC");
    EXPECT_FALSE(game.isShown("happyHoursPanel/video"));
    game.back();
    EXPECT_FALSE(game.isShown("happyHoursPanel"));

    game.restart();
    game.tap("MainMenu/shop");
    // Together with the first second this makes 1'781 of the 1'800 seconds, so the hours still
    // run; the next 20 end them, in the hangar and without a visit to the menu.
    skipTime(game, 1'780);
    EXPECT_TRUE(savedState().isHH);
    skipTime(game, 20);
    EXPECT_FALSE(savedState().isHH);
    game.tap("Hangar/home");
    game.wait(1);
    EXPECT_FALSE(game.isShown("happyHours"));

    skipTime(game, 3 * kDay);
    // The skips of 1, 1'780 and 20 seconds add up to 30 minutes and 1 second, and whole days
    // change nothing in a daily count-down: 24 hours less that is 23:29:59. The seconds are left
    // out of the comparison.
    EXPECT_TRUE(game.text("happyHours/timer").starts_with("23:29:"));
    startHappyHours(game);
    EXPECT_TRUE(savedState().isHH);
}

// The menu's button calls to get them, and names them while they run; the panel's count-down is headed as
// the offer's end, then as the time left of the half hour.
TEST(HappyHours, TheirWordsTurnFromTheOfferToTheRunningHalfHour) {
    const struct {
        platform::Language language;
        const char* button;
        const char* offerEnds;
        const char* timeLeft;
        const char* running;
    } cases[]{
        {platform::Language::english, "Get Happy Hours", "OFFER ENDS IN", "VALID FOR", "Happy Hours"},
        {platform::Language::japanese, "ハッピーアワー", "終了まで", "残り時間", "ハッピーアワー"},
        {platform::Language::chinese, "获取欢乐时光", "优惠倒计时", "剩余时间", "欢乐时光"},
        {platform::Language::korean, "해피 아워 받기", "혜택 종료까지", "남은 시간", "해피 아워"},
    };
    // Japanese has the same caption before and during the happy hours, so there only the panel's
    // heading tells the two states apart.
    for (const auto& [language, button, offerEnds, timeLeft, running] : cases) {
        SCOPED_TRACE(platform::languageCode(language));
        GameDriver game{{.language = language}};
        game.wait(1);
        EXPECT_EQ(game.text("happyHours/caption"), button);
        tapWhenReady(game, "happyHours");
        EXPECT_EQ(game.text("happyHoursPanel/deadline/heading"), offerEnds);
        watchVideo(game, "happyHoursPanel");
        EXPECT_EQ(game.text("happyHoursPanel/deadline/heading"), timeLeft);
        game.back();
        skipTime(game, 60);
        EXPECT_EQ(game.text("happyHours/caption"), running);
    }
}

TEST(HappyHours, EndWhenTheClockIsSetBackAndRecoverWhenItIsRightAgain) {
    GameDriver game;
    startHappyHours(game);
    game.back();
    // A clock earlier than the start of the half hour ends it and hides the button; moving forward
    // by the same day brings the button back.
    skipTime(game, -kDay);
    EXPECT_FALSE(savedState().isHH);
    EXPECT_FALSE(game.isShown("happyHours"));
    skipTime(game, kDay);
    game.wait(1);
    EXPECT_TRUE(game.isShown("happyHours"));
}

TEST(HappyHours, APanelLeftOpenOffersNoSecondVideoThatWouldPayNothing) {
    GameDriver game;
    startHappyHours(game);
    // The panel stays open while the full 1'800 seconds pass, and it has to close by itself.
    skipTime(game, 1'800);
    EXPECT_FALSE(game.isShown("happyHoursPanel"));
}

TEST(JetOffer, LendsTheJetForAVideoAndTakesItBackOnlyOutsideARun) {
    GameDriver game{withJetOffer()};
    tapWhenReady(game, "jetOffer");
    EXPECT_FALSE(game.isShown("jetPanel/select"));
    watchVideo(game, "jetPanel");
    game.tap("jetPanel/select");
    EXPECT_FALSE(game.isShown("MainMenu"));
    tapWhenReady(game, "Briefing/play");

    // The day runs out during the flight, so the jet must stay until the run is over. The restart
    // ends the run, and the Glider is back soon after.
    skipTime(game, kDay);
    EXPECT_EQ(planeFlown(), "USA Jet");
    game.restart();
    game.wait(1.5F);
    EXPECT_EQ(planeFlown(), "Glider");
    EXPECT_FALSE(game.isShown("jetOffer"));
}

TEST(JetOffer, TheButtonSaysFreeWhereEachLanguagePutsIt) {
    const std::pair<platform::Language, const char*> cases[] = {
        {platform::Language::english, "TRY NOW FOR FREE"},
        {platform::Language::japanese, "今なら\u200B無料で\u200Bお試し"},
        {platform::Language::chinese, "限时\u200B免费\u200B试飞"},
        {platform::Language::korean, "지금 무료 체험"},
        {platform::Language::russian, "ПОПРОБУЙ БЕСПЛАТНО"}};
    for (const auto& [language, pitch] : cases) {
        SCOPED_TRACE(platform::languageCode(language));
        GameSetup setup = withJetOffer();
        setup.language = language;
        GameDriver game{setup};
        game.waitFor("jetOffer");
        EXPECT_EQ(game.text("jetOffer/pitch"), pitch);
    }
}

TEST(JetOffer, NeitherTheJetNorThePlaneAfterItInheritsAPower) {
    struct Case {
        int page;  ///< of the special plane flown before the jet
        std::function<bool(const GameDriver&)> hasItsPower;
    };
    // The first special page gives shields and the second gives flares, which are seen in
    // different places: a button and a counter.
    const Case cases[] = {
        {0, [](const GameDriver& game) { return game.canTap("Powers/shield"); }},
        {1, [](const GameDriver& /*game*/) { return PlayerManager::instance->flaresCount == 10; }}};
    for (const auto& [page, hasItsPower] : cases) {
        GameDriver game{withJetOffer()};
        tapWhenReady(game, "MainMenu/shop");
        game.tap("specialTab");
        for (int turn = 0; turn < page; ++turn) game.tap("specialPlanes/next");
        game.wait(1.5F);
        SCOPED_TRACE(game.text("specialPlanes/name"));
        game.tap("Hangar/play");
        tapWhenReady(game, "Briefing/play");
        game.wait(0.3F);
        // Without this the later checks that the power is gone could pass for a plane that never
        // had it.
        ASSERT_TRUE(hasItsPower(game));
        crashToResults(game);
        tapWhenReady(game, "Results/home");

        tapWhenReady(game, "jetOffer");
        watchVideo(game, "jetPanel");
        game.tap("jetPanel/select");
        tapWhenReady(game, "Briefing/play");
        game.wait(0.3F);
        EXPECT_EQ(planeFlown(), "USA Jet");
        EXPECT_FALSE(hasItsPower(game));
        crashToResults(game);
        tapWhenReady(game, "Results/home");

        // The offer ends on the menu this time, so the plane changes at once, and the flight below
        // shows that the Glider carries no power either.
        skipTime(game, kDay);
        EXPECT_EQ(planeFlown(), "Glider");
        EXPECT_FALSE(savedState().shooterPlaneSelected) << "the jet's guns go with the jet";
        takeOff(game);
        game.wait(0.3F);
        EXPECT_FALSE(hasItsPower(game));
    }
}

TEST(JetOffer, TheEndOfTheWindowLeavesAPlaneOfThePlayersOwnChoice) {
    GameDriver game{withJetOffer()};
    tapWhenReady(game, "MainMenu/shop");
    // The player picks Bell X without touching the offer, so its end may close the trial but not
    // change the plane.
    game.tap("planes/next");
    game.tap("Hangar/play");
    tapWhenReady(game, "Briefing/play");
    crashToResults(game);
    tapWhenReady(game, "Results/home");

    skipTime(game, kDay);
    EXPECT_TRUE(savedState().USJetTrialOver);
    EXPECT_EQ(planeFlown(), "Bell X");
}

TEST(JetOffer, ALockedModeIsExplainedOnTheMenu) {
    GameDriver game{withJetOffer()};
    // The mode is locked for this player, so choosing the jet leads to the explanation and not to
    // a briefing.
    chooseMode(game, GameMode::timeattack);
    tapWhenReady(game, "jetOffer");
    watchVideo(game, "jetPanel");
    game.tap("jetPanel/select");
    EXPECT_TRUE(game.showsText("REACH LEVEL 7"));
}

TEST(FestivalOffer, OpensOnItsDaysUntilItsPlaneIsFlown) {
    constexpr double kEve = 1'540'987'200;
    GameDriver game;
    // The panel opens at each start on days 0, 5 and 15 but not on 1 or 16. The list ends on an
    // open day on purpose, because the steps below need the panel on screen.
    for (const auto& [day, opens] : {std::pair{0, true}, {1, false}, {16, false}, {5, true}, {15, true}}) {
        game.clock().now = kEve + day * kDay;
        game.restart();
        EXPECT_EQ(game.isShown("festivalPanel"), opens) << day;
    }
    EXPECT_FALSE(game.isShown("jetOffer")) << "a new player has no jet offer";
    EXPECT_FALSE(game.isShown("festivalPanel/select"));
    watchVideo(game, "festivalPanel");
    game.tap("festivalPanel/select");
    EXPECT_TRUE(game.isShown("Briefing"));

    // The day is unchanged, so only the choice of the plane can keep the panel closed now.
    game.restart();
    EXPECT_EQ(planeFlown(), "Rocket");
    EXPECT_FALSE(game.isShown("festivalPanel"));
}

}  // namespace
}  // namespace skyrend::lab
