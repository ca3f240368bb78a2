/*
 * Plays whole matches through GameDriver and checks what they pay, record, post and show. A test
 * opens a lobby, settles the opponents, starts the match and lets driven time run while it scores,
 * dies or gives up. It then looks at coins, saved state, screens or the form posted to the upload
 * script. The running match is reached through static members such as MatchScorer::running and
 * Plane::instance, so a GameDriver has to be alive first, and tables of cases build a new one for
 * each case.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "flow/plane.h"
#include "flow/save_manager.h"
#include "lab/pilot/matches.h"
#include "lab/pilot/take_off.h"
#include "online/check_net_conn.h"
#include "online/match_scorer.h"
#include "playfield/follow_icons.h"
#include "playfield/point.h"
#include "playfield/spawner_manager.h"
#include "shared_server.h"
#include "shop/plane_icon.h"
#include "support/scratch_folder.h"

namespace skyrend::lab {
namespace {

/// Starts a match in which the player scores only what the test gives.
void startQuietMatch(GameDriver& game, const MatchNames& kind, const std::vector<int>& rivals) {
    SpawnerManager::instance->missilespawner->setEnabled(false);
    SpawnerManager::instance->bonusspawner->setEnabled(false);
    SpawnerManager::instance->coinspawner->setEnabled(false);
    openLobby(game, kind);
    arrangeOpponents(game, kind, rivals);
    startMatch(game, kind);
}

// A rival is ahead only with more points than the player's 500. None ahead pays 100, one pays 75,
// three pay 25, and four, or the single rival of a duel, cost the stake of 100. The third row has
// 900, 700 and 800 ahead, so its wins are 4 - 3 = 1, although the posted result covers just four
// rivals and holds one loss.
TEST(Match, PaysByRank) {
    struct Outcome {
        const MatchNames& kind;
        std::vector<int> rivals;
        int profit;
        int wins;
        const char* result;
    };
    const Outcome outcomes[] = {{kMultiplayer, {500, 0, 499}, 100, 4, "won,won,won,won"},
                                {kMultiplayer, {0, 0, 501}, 75, 3, "won,won,lost,won"},
                                {kMultiplayer, {900, 0, 0, 0, 700, 800}, 25, 1, "lost,won,won,won"},
                                {kMultiplayer, {600, 700, 800, 900}, -100, 0, "lost,lost,lost,lost"},
                                {kDuel, {500}, 100, 1, "won"},
                                {kDuel, {501}, -100, 0, "lost"}};
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.result);
        GameDriver game{gambler()};
        const int coins = game.coins();
        startQuietMatch(game, outcome.kind, outcome.rivals);
        MatchScorer::running->AddPlayerScore(500);
        game.preferences().setInt("SPECIALPOINTS", game.coins() + 7);  // behind the lobby's back
        game.waitFor(outcome.kind.results, 65);

        // The 7 coins slipped in during the match must survive the payout. In the second row the
        // balance ends at coins + 7 + 75; a payout added to a balance remembered from the lobby
        // would lose the 7 and give 68 here.
        EXPECT_EQ(game.coins() - coins - 7, outcome.profit);
        EXPECT_EQ(savedState().multiWins + savedState().duelWins, outcome.wins);
        EXPECT_EQ(game.http().postsTo(outcome.kind.uploadScript).at(0).field("result"), outcome.result);
        EXPECT_TRUE(game.isShown(outcome.kind.results + "/row0"));
        tapWhenReady(game, outcome.kind.results + "/play");
        EXPECT_TRUE(game.isShown(outcome.kind.lobby));
        EXPECT_TRUE(game.isShown(outcome.kind.lobby + "/betCard"));  // no longer under the search
        EXPECT_TRUE(game.canTap(outcome.kind.lobby + "/play"));
    }
}

TEST(Match, AHousePilotIsNamedOnceAndAPlayerWithTheCountry) {
    for (const auto& [kind, tile] :
         {std::pair{&kMultiplayer, "/opponent1"}, std::pair{&kDuel, "/opponent"}}) {
        SCOPED_TRACE(kind->lobby);
        GameDriver game{gambler()};
        openLobby(game, *kind);
        tapWhenReady(game, kind->lobby + "/play");
        const std::string path = kind->lobby + "/match" + tile;
        // The tile may be on show before its name is filled in, so both are awaited.
        ASSERT_TRUE(game.waitUntil([&] { return game.isShown(path) && !game.text(path + "/name").empty(); }));
        EXPECT_TRUE(game.text(path + "/name").starts_with("CPU "));
        EXPECT_EQ(game.text(path + "/country"), "");
        EXPECT_FALSE(game.text(kind->lobby + "/match/player/country").empty());
    }
}

TEST(Match, RecordsEverySecondOnTimeHoweverSlowTheFrames) {
    // Seconds end inside such frames. A timer restarted from zero at each record would need 11
    // frames, 1.023 s, for a second and be 0.506 s late after 22 records, enough to catch a point
    // that belongs to the next second.
    constexpr float kSlowFrame = 0.093F;
    GameDriver game{gambler()};
    startQuietMatch(game, kMultiplayer, {});
    const double start = game.engine().time().now;
    // Point n comes in the first frame after n - 0.5 s, so a record taken a frame early or late
    // still reads n. The limit of 60 stops further points between the last record and the results.
    for (int points = 0; !game.isShown(kMultiplayer.results);) {
        // One point in the middle of each second.
        for (; points + 0.5 < game.engine().time().now - start && points < 60; ++points) {
            MatchScorer::running->AddPlayerScore(1);
        }
        game.frame(kSlowFrame);
    }

    const ScriptedHttp::Post upload = game.http().postsTo(kMultiplayer.uploadScript).at(0);
    // Sixty of the 73 fields are the seconds. They are not posted in counting order, so two
    // positions are checked here and the values by name below.
    ASSERT_EQ(upload.form.size(), 73U);
    EXPECT_EQ(upload.form[13].first, "2sec");
    EXPECT_EQ(upload.form[43].first, "1sec");
    EXPECT_EQ(upload.field("gameid"), "g1,g2,g3,g4");
    for (int second = 1; second <= 60; ++second) {
        EXPECT_EQ(upload.field(std::to_string(second) + "sec"), std::to_string(second));
    }
}

TEST(Match, ADuelIsRecordedInFortyRealSecondsAndDrawingLevelLaterDoesNotWinIt) {
    GameDriver game{gambler()};
    startQuietMatch(game, kDuel, {30});
    // The 10 points at 39 s fall inside the forty seconds of recording and the 20 points at 41 s
    // after them, so the sixtieth record holds 10 while the final score is 30.
    game.wait(39);
    MatchScorer::running->AddPlayerScore(10);
    game.wait(2);
    EXPECT_EQ(game.text("row1/score"), "30");
    MatchScorer::running->AddPlayerScore(20);
    game.waitFor(kDuel.results, 25);
    EXPECT_GT(game.find("DuelResults/row1")->position.y, game.find("DuelResults/row0")->position.y);

    const ScriptedHttp::Post upload = game.http().postsTo(kDuel.uploadScript).at(0);
    EXPECT_EQ(upload.field("60sec"), "10");
    EXPECT_EQ(upload.field("finalscore"), "30");
    // Both sides end at 30, and level scores win a duel in PaysByRank, where the points came at
    // the start. Here the record closed at 10 against 30, so the duel stays lost.
    EXPECT_EQ(upload.field("result"), "lost");
}

TEST(Match, AnOpponentsNameIsPlainTextAndAnUnknownPlaneAStandIn) {
    GameDriver game{gambler()};
    openLobby(game, kDuel);
    game.http().answers[kDuel.requestScript] = {
        R"([{"opponentname": "<color=#FF0000>a name much too long for any row", "opponentplaneid": -1}])"};
    game.tap("DuelLobby/play");
    // The places are in the order in which the game shows them, so one match passes through all
    // three.
    for (const std::string place : {"search/opponent", "ModeDisplay/row1", "DuelResults/row1"}) {
        SCOPED_TRACE(place);
        game.waitFor(place, 65);
        const Label& name = *game.find(place + "/name")->get<Label>();
        EXPECT_TRUE(name.text.starts_with("<color") && !name.hasTags && name.mayBeCut);
        EXPECT_EQ(game.find(place + "/plane")->get<PlaneIcon>()->picture(), PlaneIcon::nullSprite);
    }
}

TEST(Match, ADeathCostsFivePointsAndBringsANewPlane) {
    GameDriver game{gambler()};
    startQuietMatch(game, kMultiplayer, {});
    MatchScorer::running->AddPlayerScore(8);
    // From 8 points the first death leaves 3; the second would leave -2 and is held at 0.
    for (const int left : {3, 0}) {
        Plane& plane = *Plane::instance;
        plane.MultiExplode();
        plane.MultiExplode();  // a second missile in the same frame costs nothing more
        EXPECT_EQ(MatchScorer::running->playerScore, left);
        EXPECT_TRUE(game.waitUntil([] { return bool{Plane::instance}; }, 3));
    }
    // MultiExplode was called four times, but a repeat on a plane that has exploded is not
    // counted.
    EXPECT_EQ(MatchScorer::running->totalDeaths, 2);
}

TEST(Match, ACoinTakenInTheFrameOfADeathIsStillFollowedByTheNext) {
    const std::pair<const MatchNames*, void (Plane::*)()> deaths[] = {{&kMultiplayer, &Plane::MultiExplode},
                                                                      {&kDuel, &Plane::DuelsExplode}};
    const auto coinOnField = [] { return !FollowIcons::instance->SpawnedPoint.empty(); };
    for (const auto& [kind, die] : deaths) {
        SCOPED_TRACE(kind->lobby);
        GameDriver game{gambler()};
        // The coin spawner stays on, so startQuietMatch cannot be used here.
        SpawnerManager::instance->missilespawner->setEnabled(false);
        SpawnerManager::instance->bonusspawner->setEnabled(false);
        openLobby(game, *kind);
        arrangeOpponents(game, *kind, {});
        startMatch(game, *kind);
        ASSERT_TRUE(game.waitUntil(coinOnField, 5));

        // The pickup and the death follow each other with no frame between them. The list must
        // then be empty, and a new coin has to come even though the plane that took the last one
        // is gone.
        FollowIcons::instance->SpawnedPoint.front()->object().getInParents<Point>()->PickUp();
        (Plane::instance.get()->*die)();
        ASSERT_FALSE(coinOnField());
        EXPECT_TRUE(game.waitUntil(coinOnField, 5));
    }
}

TEST(Match, GivenUpAtAnyMomentItIsNeitherPaidNorPosted) {
    const std::pair<const char*, void (*)(GameDriver&)> ways[] = {
        {"the network goes",
         [](GameDriver& game) {
             game.http().answers[ScriptedHttp::kProbe] = {.failed = true};
             CheckNetConn::instance->probeAgain();
         }},
        {"the focus goes during a pause",
         [](GameDriver& game) {
             game.back();
             game.setFocus(false);
             game.setFocus(true);
         }},
        {"the focus goes",
         [](GameDriver& game) {
             game.setFocus(false);
             game.setFocus(true);
         }},
        {"the exit button", [](GameDriver& game) {
             game.tap("ModeDisplay/exit");
             game.tap("ModeDisplay/exit");
         }}};
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        for (const auto& [name, giveUp] : ways) {
            // At 5 s the match is in full play. At 60.2 s the sixty records are complete but
            // nothing has been posted yet, so giving up must still prevent both payout and upload.
            for (const float moment : {5.0F, 60.2F}) {
                SCOPED_TRACE(kind->lobby + ", " + name + " at " + std::to_string(moment));
                GameDriver game{gambler()};
                const int coins = game.coins();
                startQuietMatch(game, *kind, {});
                game.wait(moment);
                giveUp(game);
                game.wait(3);

                // The stake of 100 is gone, just as after a lost match.
                EXPECT_EQ(game.coins(), coins - 100);
                EXPECT_TRUE(game.http().postsTo(kind->uploadScript).empty());
                game.tap(kind->lostPopup + "/ok");
                EXPECT_TRUE(game.canTap(kind->lobby + "/play"));
                EXPECT_TRUE(Plane::instance);
            }
        }
    }
}

TEST(Match, TheBackKeyClosesTheLostMatchPopUpLikeItsOk) {
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        SCOPED_TRACE(kind->lobby);
        GameDriver game{gambler()};
        startQuietMatch(game, *kind, {});
        game.wait(5);
        game.tap("ModeDisplay/exit");
        game.tap("ModeDisplay/exit");
        game.waitFor(kind->lostPopup, 3);
        game.back();
        EXPECT_FALSE(game.isShown(kind->lostPopup));
        EXPECT_TRUE(game.canTap(kind->lobby + "/play"));
    }
}

TEST(Match, OnlyAProbeOfTheMatchThatFindsNoNetworkEndsIt) {
    // Driven time has 60 frames to the second, so the 600 frames below are ten seconds.
    constexpr int kTwentySeconds = 20 * 60;
    using Answer = ScriptedHttp::Answer;
    struct Case {
        const char* name;
        Answer inLobby, inMatch;
        bool abandoned;
    };
    // A timeout means a slow network and not an absent one, so even the match's own probe may time
    // out without ending it. The lobby's failure comes ten seconds after its request, when the
    // match may be on, and must not be taken for the match's answer.
    const Case cases[] = {{"a page too slow to come",
                           {.frames = kTwentySeconds, .timesOut = true},
                           {.frames = kTwentySeconds, .timesOut = true},
                           false},
                          {"a failure of the lobby's probe", {.failed = true, .frames = 600}, {}, false},
                          {"the network gone", {}, {.failed = true, .frames = 600}, true}};
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(kind->lobby + ", " + each.name);
            GameDriver game{gambler()};
            const int coins = game.coins();
            game.http().answers[ScriptedHttp::kProbe] = each.inLobby;
            openLobby(game, *kind);
            arrangeOpponents(game, *kind, {});
            // Changed between lobby and start, so that the two probes can meet different answers.
            game.http().answers[ScriptedHttp::kProbe] = each.inMatch;
            startMatch(game, *kind);
            game.wait(65);

            EXPECT_EQ(game.isShown(kind->lostPopup), each.abandoned);
            EXPECT_EQ(game.http().postsTo(kind->uploadScript).size(), each.abandoned ? 0 : 1);
            if (each.abandoned) {
                EXPECT_EQ(game.coins(), coins - 100);
            }
        }
    }
}

TEST(Match, OnASharedServiceOnePlayersGameBecomesAnothersOpponentAmongTheHousePilots) {
    // One service outlives both games, so what the first match uploads is there for the second
    // player. The folders are separate, so nothing else is passed on.
    const auto service = std::make_shared<SharedServer>();
    std::string opponents;
    for (const char* name : {"Ada", "Grace"}) {
        const ScratchFolder folder;
        GameSetup setup = gambler(std::string_view{name}.size());
        setup.server = service;
        setup.dataFolder = folder.path();
        setup.config.playerName = name;
        GameDriver game{setup};
        openLobby(game, kMultiplayer);
        startMatch(game, kMultiplayer);
        // Emptied for each player, so the final check reads Grace's list. Exactly "Ada" means that
        // Ada is offered once, as twice would read "AdaAda", and that Grace does not meet herself.
        opponents.clear();
        for (const auto& record : MatchScorer::running->matchRequestDetailsArray) {
            opponents += record.opponentname.starts_with("CPU ") ? "" : record.opponentname;
        }
        game.waitFor(kMultiplayer.results, 65);
    }
    EXPECT_EQ(opponents, "Ada");
}

}  // namespace
}  // namespace skyrend::lab
