/*
 * Plays through the offer to go on after a crash: paying with coins, the free revive, the video
 * and declining. crashToOffer brings a running game to the offer, and isPlaying tells whether the
 * choice gave the life back. Several tests protect a player whose thumb is still steering when the
 * offer appears, through a delay, the place of the controls and the rule about where a touch
 * began. Others repeat the layout checks over languages and screen shapes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/controller.h"
#include "flow/game_manager.h"
#include "flow/plane.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/endings.h"
#include "lab/pilot/thumb.h"
#include "scene/widgets/widgets.h"

namespace skyrend::lab {
namespace {

GameSetup playerWith(int coins) {
    GameSetup setup = EmptySky::veteran();
    setup.coins = coins;
    return setup;
}

/// The offer's controls that a thumb that steers again could touch.
std::vector<std::string> controlsInReach(GameDriver& game, const ThumbZone& zone) {
    std::vector<std::string> met;
    // Calls the overload that takes a screen's name and returns objects; this one turns them into
    // paths that read well in a failure.
    for (const Object* control : controlsInReach(game, "ContinueOffer", zone))
        met.push_back(pathOf(*control));
    return met;
}

TEST(ContinueOffer, ThePriceDoublesAndOneCoinTooFewBuysNothing) {
    // The prices are 50, 100 and 200. From 349 coins the first two leave 299 and 199, one short of
    // the third.
    EmptySky game{playerWith(50 + 100 + 199)};
    for (const int left : {299, 199}) {
        crashToOffer(game);
        game.tap("ContinueOffer/pay");
        EXPECT_TRUE(isPlaying());
        EXPECT_EQ(game.coins(), left);
    }
    crashToOffer(game);
    EXPECT_FALSE(game.isShown("ContinueOffer/revive")) << "only the first life is free";
    game.tap("ContinueOffer/pay");
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(game.coins(), 199);

    tapWhenReady(game, "noCoins/ok");
    // This preference holds the coins. Topping it up while the offer is still open lets the same
    // offer be paid without another crash, down to exactly 0.
    game.preferences().setInt("SPECIALPOINTS", 200);
    tapWhenReady(game, "ContinueOffer/pay");
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(game.coins(), 0);
}

TEST(ContinueOffer, ShowsTheCoinOnTheCoinButtonOfEveryOffer) {
    // Exactly enough for three offers, so the icon is seen at each price.
    EmptySky game{playerWith(50 + 100 + 200)};
    for (const int offer : {1, 2, 3}) {
        crashToOffer(game);
        EXPECT_EQ(game.find("ContinueOffer/pay/icon")->get<Image>()->face.picture, "art/coin") << offer;
        game.tap("ContinueOffer/pay");
    }
}

TEST(ContinueOffer, CannotBeDeclinedByTheFingerThatWasStillSteering) {
    EmptySky game;
    crashToOffer(game);
    // The words ignore taps at first: still closed after 1.4 seconds, open after 2.
    game.wait(1.4F);
    EXPECT_FALSE(game.canTap("ContinueOffer/decline"));
    game.wait(0.6F);
    game.tap("ContinueOffer/decline");
    game.waitFor("Results", 0.1F);
}

TEST(ContinueOffer, IsDeclinedOnlyOnItsWordsAndNeverByAFingerThatWasAlreadyDown) {
    EmptySky game;
    const Vec2 stick = game.find("joystick")->worldPosition();
    game.wait(11);
    constexpr int kSteeringFinger = 1;
    // This finger stays down through the crash and the arrival of the offer.
    game.press(stick, kSteeringFinger);
    Plane::instance->Explode();
    game.waitFor("ContinueOffer");
    game.wait(2.5F);
    // The delay is over by now, so what follows tests the finger's history and not the delay.
    ASSERT_TRUE(game.canTap("ContinueOffer/decline"));

    const Vec2 words = game.find("ContinueOffer/decline")->worldPosition();
    game.moveTo(words, kSteeringFinger);
    game.frame();
    // The touch began on the joystick, so lifting it over the words must not count as a tap on
    // them.
    game.release(kSteeringFinger);
    game.frame();
    EXPECT_TRUE(game.isShown("ContinueOffer")) << "the steering finger was lifted over the words";

    // Taps to either side of the words, on their row.
    for (const float side : {-96.0F, 96.0F}) {
        game.tapAt({words.x + side, words.y});
        ASSERT_TRUE(game.isShown("ContinueOffer")) << side;
    }
    // Still a hit 20 units from the centre of the words, while 96 units to the side was a miss.
    game.tapAt(words + Vec2{0, -20});
    game.waitFor("Results", 0.1F);
}

TEST(ContinueOffer, WritesTheFreeReviveOnOneLineBesideItsGlyphInEveryLanguage) {
    using platform::Language;
    for (const Language language :
         {Language::english, Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        for (const platform::PixelSize size : {platform::PixelSize{486, 864}, {1125, 2436}}) {
            SCOPED_TRACE(
                fmt::format("{} at {}x{}", platform::languageCode(language), size.width, size.height));
            GameSetup setup = playerWith(100);
            setup.language = language;
            setup.size = size;
            EmptySky game{setup};
            crashToOffer(game);
            game.wait(1);
            const Button& revive = *game.find("ContinueOffer/revive")->get<Button>();
            Label& caption = ui::captionOf(revive);
            const Rect words = caption.textArea();
            EXPECT_TRUE(caption.fits());
            // Two lines would be about twice the text size high, so 1.5 separates one line from
            // two.
            EXPECT_LT(words.size().y, 1.5F * caption.size) << "more than one line";
            const Object& glyph = ui::iconOf(revive).object();
            // The glyph's right edge must lie left of the first letter. textArea is measured from
            // the caption's own position, which is therefore added.
            EXPECT_LT(glyph.worldPosition().x + glyph.rectSize().x / 2,
                      caption.object().worldPosition().x + words.min.x);
        }
    }
}

TEST(ContinueOffer, KeepsItsControlsClearOfTheThumbThatSteersAgainOnEveryShape) {
    for (const platform::PixelSize size :
         {platform::PixelSize{768, 1024}, {640, 960}, {540, 960}, {720, 1440}, {1080, 2340}, {1125, 2436}}) {
        GameSetup setup = playerWith(100);
        setup.size = size;
        EmptySky game{setup};
        const ThumbZone zone = thumbZone();
        const auto expectClear = [&](const std::string& form) {
            const std::string where = fmt::format("{} at {}x{}", form, size.width, size.height);
            // Joining the paths makes a failure name the controls in the way; an empty text means
            // that none is.
            EXPECT_EQ(fmt::format("{}", fmt::join(controlsInReach(game, zone), ", ")), "") << where;
            // After a watched video the offer has no words to decline, so the remaining checks do
            // not apply.
            if (!game.isShown("ContinueOffer/decline")) return;
            // The words open for taps only after a delay, hence the wait before measuring.
            EXPECT_TRUE(game.waitUntil([&] { return game.canTap("ContinueOffer/decline"); }, 3)) << where;
            const Vec2 decline = hitArea(*game.find("ContinueOffer/decline")->get<Button>()).size();
            EXPECT_GE(std::min(decline.x, decline.y), ui::kTouchSize) << where;
        };

        crashToOffer(game);
        expectClear("the first offer");
        game.tap("ContinueOffer/video");
        game.waitFor("ContinueOffer/continue");
        game.wait(1);
        // The clip may still lie over the offer once the reward is earned.
        if (game.isShown("Clip")) game.tap("Clip/close");
        expectClear("the first offer after its video");
        game.tap("ContinueOffer/continue");
        crashToOffer(game);
        expectClear("the second offer");
        // The 100 coins of this player are there for this payment; the third offer only has to
        // appear.
        game.tap("ContinueOffer/pay");
        crashToOffer(game);
        expectClear("the third offer");
    }
}

TEST(ContinueOffer, OnlyAVideoWatchedToItsEndEarnsTheLife) {
    EmptySky game{playerWith(500)};
    crashToOffer(game);
    game.tap("ContinueOffer/video");
    // Closing the clip early must earn nothing, and the video stays on offer for a second try.
    tapWhenReady(game, "Clip/close");
    EXPECT_FALSE(game.isShown("ContinueOffer/continue"));

    game.wait(1);
    game.tap("ContinueOffer/video");
    game.waitFor("ContinueOffer/continue");
    // Once the life is earned, continuing is the one choice left, so it cannot be declined or paid
    // for by mistake.
    EXPECT_FALSE(game.isShown("ContinueOffer/revive") || game.isShown("ContinueOffer/decline"));
    tapWhenReady(game, "ContinueOffer/continue");
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(game.coins(), 500);
    EXPECT_TRUE(game.canTap("CareerDisplay/pause"));
}

TEST(ContinueOffer, GivesATournamentItsScoreAndPauseButtonBack) {
    GameDriver game{EmptySky::veteran()};
    openCompetition(game, GameMode::tournament);
    tapWhenReady(game, "Tournament/play");
    game.waitFor("ModeDisplay");
    crashToOffer(game);
    // The offer hides the tournament's own display, and it shows no clock plate in this mode; the
    // revive has to bring the display back.
    EXPECT_FALSE(game.isShown("ModeDisplay/tournament") || game.isShown("ContinueOffer/clockPlate"));
    game.tap("ContinueOffer/revive");
    EXPECT_TRUE(game.isShown("ModeDisplay/tournament"));
    EXPECT_TRUE(game.canTap("ModeDisplay/pause"));
}

TEST(ContinueOffer, SaysSoWhenThereIsNoVideo) {
    GameSetup setup = EmptySky::veteran();
    setup.config.advertising = false;
    EmptySky game{setup};
    crashToOffer(game);
    EXPECT_FALSE(game.isShown("ContinueOffer/video"));
    EXPECT_TRUE(game.showsText("No Videos Available"));
}

}  // namespace
}  // namespace skyrend::lab
