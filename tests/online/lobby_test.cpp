/*
 * Takes the multiplayer and duel lobbies from setting a bet to finding opponents, and duels on to
 * their results, with scripted replies in place of the servers. A MatchNames value holds the
 * screen and script names of one kind of match, which lets several tests run the same steps for
 * both kinds. Replies are set in game.http().answers before the tap that asks for them, and the
 * posts are read back afterwards. Much of the checking concerns what must not change: the coins
 * after a failed search, and the player's own plane and its power after a duel in a drawn one.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "lab/pilot/matches.h"
#include "lab/pilot/take_off.h"
#include "shop/shop_handler.h"
#include "support/match_replies.h"
#include "text/localization_manager.h"

namespace skyrend::lab {
namespace {

using Texts = LocalizationManager;

/// The bets met by pressing a button of the ladder until it is disabled.
std::vector<int> climb(GameDriver& game, const MatchNames& kind, const std::string& button) {
    std::vector<int> bets;
    while (game.canTap(kind.lobby + "/" + button)) {
        game.tap(kind.lobby + "/" + button);
        // Lets a frame pass after the tap before the bet is read. The text has to begin with the
        // number, since std::stoi throws on anything else.
        game.frame();
        bets.push_back(std::stoi(game.text(kind.lobby + "/bet")));
    }
    return bets;
}

TEST(Lobby, TheBetClimbsItsLadderAndComesDownTheSameWayToTheChosenPlanesMinimum) {
    GameSetup setup = gambler();
    setup.dark = true;  // where the bet has no colour tags
    GameDriver game{setup};
    openLobby(game, kDuel);

    std::vector<int> ladder;
    // Builds 200 to 1,000, then 2,000 to 10,000, then 20,000 to 100,000: 27 rungs of nine to each
    // step.
    for (const int step : {100, 1'000, 10'000}) {
        for (int rung = 2; rung <= 10; ++rung) ladder.push_back(rung * step);
    }
    EXPECT_EQ(climb(game, kDuel, "more"), ladder);
    // The climb records bets only after a press, so the 100 it started from is added here. The way
    // down skips the top rung for the same reason and runs from 90,000 to 100.
    ladder.insert(ladder.begin(), 100);
    EXPECT_EQ(climb(game, kDuel, "less"), std::vector(ladder.rbegin() + 1, ladder.rend()));

    game.tap("randomPlane");
    game.tap("more");
    game.frame();
    // One press down from 2,000 reaches 1,000 and the button is then disabled: a random plane has
    // a higher minimum than the 100 reached before.
    EXPECT_EQ(climb(game, kDuel, "less"), std::vector{1'000});
}

TEST(Lobby, PostsNothingWithoutCoinsOrNetwork) {
    GameSetup setup = gambler();
    // One coin short of the 10,000 that the special draw asks for.
    setup.coins = 9'999;
    GameDriver game{setup};
    openLobby(game, kDuel);
    game.tap("randomSpecial");
    game.tap("DuelLobby/play");
    EXPECT_TRUE(game.showsText(Texts::minCoinsRequiredForMultiplayerString + ": 10000"));
    tapWhenReady(game, "coinsPopup/buy");

    // The probe is made to fail before the lobby is opened again, so the second try is stopped by
    // the network. Neither try may have posted a request.
    game.http().answers[ScriptedHttp::kProbe] = {.failed = true};
    tapWhenReady(game, "CoinShop/home");
    game.wait(1);
    game.tap("DuelLobby/play");
    EXPECT_TRUE(game.showsText(Texts::noNetPopupInfoString));
    EXPECT_TRUE(game.http().postsTo(kDuel.requestScript).empty());
}

// Only a probe that has ended tells of the network; the search itself finds out soon enough.
TEST(Lobby, AProbeStillWaitingForItsPageDoesNotKeepTheSearchFromStarting) {
    // Answers are timed in frames, 60 to the second, so this is 1,200.
    constexpr int kTwentySeconds = 20 * 60;
    struct Case {
        const char* name;
        bool failedBefore;  ///< the probe of an earlier moment found no network
        ScriptedHttp::Answer page;
    };
    const Case cases[] = {{"a page that never comes", false, {.frames = kTwentySeconds, .timesOut = true}},
                          {"a page that comes after 12 s", false, {.frames = 12 * 60}},
                          {"after an earlier failure", true, {.frames = kTwentySeconds, .timesOut = true}}};
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(kind->lobby + ", " + each.name);
            GameDriver game{gambler()};
            // The restart makes the game probe under this answer. In the last case that probe
            // fails, and the slow page is set only afterwards, so an old failure stands while a
            // new probe is pending.
            game.http().answers[ScriptedHttp::kProbe] =
                each.failedBefore ? ScriptedHttp::Answer{.failed = true} : each.page;
            game.restart();
            game.http().answers[ScriptedHttp::kProbe] = each.page;
            openLobby(game, *kind);
            arrangeOpponents(game, *kind);
            game.tap(kind->lobby + "/play");
            // One second is well short of the 12 or 20 that the page takes, so the request must
            // have gone out with the probe still open.
            game.wait(1);
            EXPECT_FALSE(game.isShown("connPopup"));
            EXPECT_EQ(game.http().postsTo(kind->requestScript).size(), 1);
            EXPECT_TRUE(game.waitUntil([&] { return game.showsText(Texts::matchFoundString); }));
        }
    }
}

TEST(Lobby, AFailedSearchSaysWhyClosesAndCostsNothing) {
    struct Failure {
        ScriptedHttp::Answer answer;
        const std::string* message;
        float secondsOpen;
    };
    // The last reply comes after 31 seconds, one more than a search stays open. The other rows end
    // at once with a message that stands for two seconds.
    const Failure failures[] = {{{"nomatches"}, &Texts::noMatchFoundString, 2},
                                {{"nullerror"}, &Texts::errorTryAgainString, 2},
                                {{.failed = true}, &Texts::errorTryAgainString, 2},
                                {{"[]"}, &Texts::errorTryAgainString, 2},
                                {{"<html>"}, &Texts::errorTryAgainString, 2},
                                {{.frames = 31 * 60}, &Texts::checkingForPlayersString, 30}};
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        GameDriver game{gambler()};
        const int coins = game.coins();
        openLobby(game, *kind);
        if (kind == &kDuel) game.tap("randomSpecial");
        // The failures share one game, so each search also shows that the one before it left the
        // lobby ready to play.
        for (const Failure& failure : failures) {
            SCOPED_TRACE(kind->lobby + " " + failure.answer.text.value_or("no text"));
            game.http().answers[kind->requestScript] = failure.answer;
            game.tap(kind->lobby + "/play");
            // Looks 0.2 seconds before the search is due to close, then 1.8 seconds after. For the
            // slow reply these are 29.8 and 31.8 seconds, so by the second look the late answer
            // has arrived too and must have changed nothing.
            game.wait(failure.secondsOpen - 0.2F);
            EXPECT_TRUE(game.showsText(*failure.message));
            game.wait(2);
            EXPECT_FALSE(game.isShown("search"));
            EXPECT_FALSE(savedState().isDuelTrial);
            EXPECT_EQ(game.coins(), coins);
        }
    }
}

TEST(Lobby, TheNewsOfNoMatchStandsInTheMiddleOnceTheSpinnerHasGone) {
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        SCOPED_TRACE(kind->lobby);
        GameDriver game{gambler()};
        openLobby(game, *kind);
        if (kind == &kDuel) game.tap("randomSpecial");
        game.http().answers[kind->requestScript] = {"nomatches"};
        game.tap(kind->lobby + "/play");
        ASSERT_TRUE(game.waitUntil([&] { return game.showsText(Texts::noMatchFoundString); }));
        // One more frame lets the line settle after its words have changed.
        game.frame();
        Object& status = *game.find(kind->lobby + "/statusBar/status");
        const Object& bar = *game.find(kind->lobby + "/statusBar");
        // Adds the middle of the written words to the label's position, because a label can stand
        // in the centre while its words do not.
        const float words = status.worldPosition().x + status.get<Label>()->textArea().centre().x;
        EXPECT_NEAR(words, bar.worldPosition().x, 1);
    }
}

TEST(Lobby, ASearchCanBeCancelledUntilTheBetIsTakenFromTheStoredBalance) {
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        GameDriver game{gambler()};
        openLobby(game, *kind);
        arrangeOpponents(game, *kind);
        // Holds the reply back for a second, which leaves time to cancel here and to change the
        // balance during the second search.
        game.http().answers[kind->requestScript].frames = 60;
        game.tap(kind->lobby + "/play");
        tapWhenReady(game, "search/cancel");
        // Far longer than the reply takes, so a cancelled search that went on regardless would
        // have left the lobby by now.
        game.wait(10);
        EXPECT_TRUE(game.canTap(kind->lobby + "/play"));

        game.tap(kind->lobby + "/play");
        // Changes the stored balance while the search runs. The 600 expected below is this 700
        // less the bet of 100, so the bet must come off the stored value and not off one
        // remembered from the tap.
        game.preferences().setInt("SPECIALPOINTS", 700);
        ASSERT_TRUE(game.waitUntil([&] { return game.showsText(Texts::matchFoundString); }));
        EXPECT_EQ(game.coins(), 600);
        EXPECT_FALSE(game.isShown("search/cancel"));
        // Once the bet is paid the back key must not lead out of the match either.
        game.back();
        game.waitFor("ModeDisplay");
        EXPECT_FALSE(game.isShown("MainMenu"));
    }
}

TEST(Lobby, ADuelInADrawnPlaneAsksWithTheOwnPlaneAndGivesItBack) {
    GameSetup setup = gambler();
    setup.level = 3;
    setup.plane = "Falcon";
    GameDriver game{setup};
    openLobby(game, kDuel);
    arrangeOpponents(game, kDuel);
    game.tap("randomSpecial");
    startMatch(game, kDuel);
    const platform::Form asked = game.http().postsTo(kDuel.requestScript).at(0).form;
    // The request names the player's own plane, 2, and tells of the draw only in planetype. The
    // version is compared with itself, so just its name and place in the form are checked.
    EXPECT_EQ(asked, (platform::Form{{"playername", savedState().multiPlayerId},
                                     {"platform", "android"},
                                     {"planeid", "2"},
                                     {"betamount", "10000"},
                                     {"userid", savedState().multiSocialId},
                                     {"noofopponents", "1"},
                                     {"appversion", asked.at(6).second},
                                     {"planetype", "viprandom"}}));
    const int loaned = ShopHandler::instance->shopItemToUse->properties().planeId;
    EXPECT_NE(loaned, 2);

    game.waitFor(kDuel.results, 70);
    // The upload names the plane that was flown, the loan, while the request above named the
    // player's own.
    EXPECT_EQ(game.http().postsTo(kDuel.uploadScript).at(0).field("planeid"), std::to_string(loaned));
    EXPECT_EQ(ShopHandler::instance->shopItemToUse->name(), "Falcon");
    EXPECT_FALSE(savedState().isDuelTrial || savedState().isDuelIncomplete);

    tapWhenReady(game, "DuelResults/play");
    tapWhenReady(game, "randomSpecial");
    // Leaves a second duel while its loan is still out, to see what a restart makes of it.
    startMatch(game, kDuel);
    game.wait(1);
    game.restart();
    EXPECT_EQ(ShopHandler::instance->shopItemToUse->name(), "Glider") << "a loan must not outlast a quit";
}

TEST(Lobby, AnOwnPlanesPowerNeitherGoesWithALoanNorIsLostToIt) {
    GameSetup setup = gambler();
    setup.plane = "Drone";
    setup.record = [](SaveState& state) { state.flarePlaneSelected = true; };
    GameDriver game{setup};
    openLobby(game, kDuel);
    // With this set, the draw is refused by a popup and no plane is lent.
    savedState().vipPlaneSelected = 1;
    game.tap("randomPlane");
    EXPECT_TRUE(game.showsText(Texts::randomNotAvailableInfo));
    tapWhenReady(game, "connPopup/ok");

    savedState().vipPlaneSelected = 0;  // as after a restart, which keeps the plane
    tapWhenReady(game, "randomPlane");
    startMatch(game, kDuel);
    // The power belongs to the player's own plane, so it is put aside while the loan flies and has
    // to be back at the results.
    EXPECT_FALSE(savedState().flarePlaneSelected);
    game.waitFor(kDuel.results, 70);
    EXPECT_TRUE(savedState().flarePlaneSelected);
}

// The special page is left open in the hangar, once by the home button and once by the back key.
// Neither way out may leave a choice behind that makes the lobby refuse a draw.
TEST(Lobby, ASpecialPageLeftInTheHangarRefusesNoRandomPlane) {
    const std::pair<const char*, void (*)(GameDriver&)> waysOut[] = {
        {"home", [](GameDriver& game) { game.tap("Hangar/home"); }},
        {"back key", [](GameDriver& game) { game.back(); }}};
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        GameDriver game{gambler()};
        tapWhenReady(game, "MainMenu/shop");
        game.tap("specialTab");
        leave(game);
        openLobby(game, kDuel);
        tapWhenReady(game, "randomPlane");
        EXPECT_FALSE(game.showsText(Texts::randomNotAvailableInfo));
        tapWhenReady(game, "randomSpecial");
        EXPECT_FALSE(game.showsText(Texts::randomNotAvailableInfo));
    }
}

}  // namespace
}  // namespace skyrend::lab
