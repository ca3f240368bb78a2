/*
 * Plays the daily ladder of ten challenges: winning, losing, posting, the reset after a day, the
 * draw of targets and the repair of damaged saves. EventsDay opens the screen for a player at
 * level 1, and tests then win or crash flights and compare the screen with the saved state, the
 * coins and the scripted server. Time is a fake clock that tests move by hand. Draw tests skip the
 * screens and call EventCalendar on the saved state, which is shared, so a running driver is
 * needed there too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "competitions/event_calendar.h"
#include "flow/save_manager.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"
#include "run/mission_manager.h"
#include "run/objective.h"
#include "text/localization_manager.h"

namespace skyrend::lab {
namespace {

using Texts = LocalizationManager;

/// A player at level 1, on the events screen.
struct EventsDay : GameDriver {
    EventsDay() : GameDriver(seasonedPlayer(1)) { openCompetition(*this, GameMode::events); }

    // The clock moves while the events screen is closed, so the ladder is judged anew on opening.
    // Negative seconds set the clock back, and 0 merely reopens the screen.
    void reopenAfter(double seconds) {
        tapWhenReady(*this, "Events/home");
        clock().now += seconds;
        openCompetition(*this, GameMode::events);
    }
};

TEST(Events, TenChallengesAreFlownAndPostedAndTheEleventhWaitsForTheNextDay) {
    EventsDay game;
    const int coins = game.coins();
    for (std::size_t done = 0; done < SaveState::kEventCount; ++done) {
        ASSERT_EQ(game.text("Events/progress"), std::to_string(done) + "/10");
        EXPECT_EQ(game.text("Events/eventHeader"), Texts::eHeaderTitleString);
        // The current challenge is already drawn when the screen shows: 9 of the 10 entries are
        // empty at first and none during the last challenge.
        EXPECT_EQ(std::ranges::count(savedState().allEvents, ""), 9 - done);
        winChallenge(game);
        EXPECT_EQ(game.text("Results/status"), Texts::eventPointsSubmittedTrackRank);
        tapWhenReady(game, "Results/play");
    }
    // Ten wins at 100 coins each; the board below shows 10 points for each of them.
    EXPECT_EQ(game.coins(), coins + 1000);
    EXPECT_EQ(game.text("Events/eventHeader"), Texts::eAllDoneTitleString);

    game.restart();
    openBoard(game, kEvents);
    EXPECT_EQ(game.text("ownRow/score"), "100");
    game.tap("challengesTab");
    EXPECT_EQ(game.text("Events/eventHeader"), Texts::eAllDoneTitleString) << "and so it stays that day";
    // With the ladder finished, play opens a notice instead of a flight.
    game.tap("Events/play");
    EXPECT_TRUE(game.showsText(Texts::eventChallengeInfoString));
    tapWhenReady(game, "popup/ok");

    // The day passes with the screen open, and a single frame must be enough to reset the ladder.
    game.clock().now += FakeClock::kDay;
    game.frame();
    EXPECT_EQ(game.text("Events/progress"), "0/10");
    EXPECT_EQ(game.text("Events/eventHeader"), Texts::eHeaderTitleString);
    winChallenge(game);
    // Progress starts again at 0, but the entries go on counting: 10 from the first day and 1 from
    // this one.
    EXPECT_EQ(savedState().eventEntries, 11);
}

TEST(Events, PointsSentAgainAfterALostAnswerCountOnce) {
    EventsDay game;
    // Here the answer is lost, and the player is told of an error and sends the points again. Two
    // wins must give 20 on the board; counting the repeat would give 30.
    game.http().answers["savegame_events.php"] = {.lost = true};
    winChallenge(game);
    EXPECT_EQ(game.text("Results/status"), Texts::errorSubmittingScore);
    game.http().answers.clear();
    game.tap("Results/resend");
    game.wait(0.5F);
    EXPECT_EQ(game.text("Results/status"), Texts::eventPointsSubmittedTrackRank);
    tapWhenReady(game, "Results/play");

    winChallenge(game);
    game.restart();
    openBoard(game, kEvents);
    EXPECT_EQ(game.text("ownRow/score"), "20");
}

TEST(Events, TheLadderLastsADayOrUntilTheClockIsSetBack) {
    EventsDay game;
    winChallenge(game);
    tapWhenReady(game, "Results/play");
    const auto targets = savedState().allEvents;

    // With 5.5 minutes left, the half minute covers the time the taps take, so the countdown still
    // reads 05MIN.
    game.reopenAfter(FakeClock::kDay - 5.5 * 60);
    EXPECT_TRUE(game.text("countDown").starts_with("Resets In 00HR 05MIN ")) << game.text("countDown");
    EXPECT_EQ(savedState().allEvents, targets);

    // Taking the whole day back puts the clock about 5 minutes before the moment the ladder began,
    // and that starts a new one.
    game.reopenAfter(-FakeClock::kDay);
    EXPECT_EQ(game.text("Events/progress"), "0/10");
    // After a second the new day is just short of 24 hours, hence 23HR 59MIN.
    game.wait(1);
    EXPECT_TRUE(game.text("countDown").starts_with("Resets In 23HR 59MIN ")) << game.text("countDown");
}

TEST(Events, ACrashLosesTheChallengeUnlessItsTargetWasMet) {
    EventsDay game;
    const int coins = game.coins();
    game.tap("Events/play");
    crashToResults(game);
    EXPECT_EQ(game.coins(), coins);
    EXPECT_TRUE(game.showsText(Texts::GameOverEventLooseTextString));
    game.tap("Results/retry");
    EXPECT_EQ(game.text("Events/progress"), "0/10");

    tapWhenReady(game, "Events/play");
    // The target is met first and the crash follows, so the flight counts as won. The lost flight
    // before it paid and posted nothing, which leaves one post in total.
    meetChallenge();
    game.wait(0.5F);
    crashToResults(game);
    tapWhenReady(game, "Results/play");
    EXPECT_EQ(game.text("Events/progress"), "1/10");
    EXPECT_EQ(game.coins(), coins + 100);
    EXPECT_EQ(game.http().postsTo(kEvents.scoreScript).size(), 1);
}

TEST(Events, ChallengesOfEveryKindComeFromHigherLevelsUpTheLadder) {
    struct Rung {
        int number, firstLevel, lastLevel;
    };
    const GameDriver game;
    // Challenge 3 draws from the goals of levels 1 to 20, 4 and 6 from 22 to 40, and 7 from 42 to
    // 100.
    for (const Rung rung : {Rung{3, 1, 20}, {4, 22, 40}, {6, 22, 40}, {7, 42, 100}}) {
        std::set<std::pair<int, int>> possible;
        for (int level = rung.firstLevel; level <= rung.lastLevel; ++level) {
            for (const Objective& goal : levelObjectives(level))
                possible.emplace(indexOf(goal.kind), goal.goal);
        }
        // The two sets must be equal, which checks both directions: no draw falls outside the
        // levels, and no goal within them is out of reach. The 3,000 draws are there so that rare
        // goals turn up too.
        std::set<std::pair<int, int>> drawn;
        for (int draw = 0; draw < 3000; ++draw) {
            // The saved state is emptied before each draw, so the result lands in entry 0 whatever
            // the number of the challenge.
            SaveState& state = savedState() = {};
            state.checkEventNumber = rung.number;
            EventCalendar{state, game.clock(), game.engine().random()}.drawCurrentChallenge();
            drawn.emplace(state.eventIndex[0], std::stoi(state.allEvents[0]));
        }
        EXPECT_EQ(drawn, possible) << "challenge " << rung.number;
    }
}

TEST(Events, GoalsThatLeaveTheDrawNothingToPickAreFound) {
    const GameDriver game;
    EXPECT_FALSE(EventCalendar::firstLevelOfBareTier());
    auto& flareGoals = MissionManager::instance->missionsObjectives3Flares;
    // Cutting the list to 30 goals leaves the levels from 42 on without a pick. Zeros count as no
    // goal, so filling the first 20 also bares the tier at level 1, and the lowest bare tier is
    // the one reported.
    flareGoals.resize(30);
    EXPECT_EQ(EventCalendar::firstLevelOfBareTier(), 42);
    std::fill_n(flareGoals.begin(), 20, 0);
    EXPECT_EQ(EventCalendar::firstLevelOfBareTier(), 1);
}

/// Whether the pilot, at level 1, meets the highest target of that kind. Flares come with the flare plane.
bool pilotMeetsHardest(ObjectiveKind kind, std::uint64_t seed) {
    const bool needsFlares = kind == ObjectiveKind::flaresHit;
    // Game and pilot share the seed, so an attempt that fails can be flown again.
    GameSetup setup = seasonedPlayer(1, seed);
    if (needsFlares) setup.plane = "Drone";
    GameDriver game{setup};
    SaveState& state = savedState();
    state.flarePlaneSelected = needsFlares;
    // The challenge is written into entry 0 before the screen opens, so the flight takes it
    // instead of a drawn one. Targets are saved as text.
    state.eventIndex[0] = static_cast<int>(kind);
    state.allEvents[0] = std::to_string(std::ranges::max(MissionManager::instance->goalTable(indexOf(kind))));
    openCompetition(game, GameMode::events);
    game.tap("Events/play");
    Pilot{game, {.seed = seed}}.fly(240);
    return countDone(runObjectives()) == 1;
}

TEST(Events, TheHardestChallengeOfEachKindCanBeWonAtLevelOne) {
    constexpr std::uint64_t kAttempts = 40;
    for (std::size_t kind = 0; kind < kObjectiveKinds; ++kind) {
        bool won = false;
        // One win is enough: the test shows that the target can be reached, not that it is reached
        // on each flight. Kinds won early skip their remaining seeds.
        for (std::uint64_t seed = 1; seed <= kAttempts && !won; ++seed) {
            won = pilotMeetsHardest(static_cast<ObjectiveKind>(kind), seed);
        }
        EXPECT_TRUE(won) << "kind " << kind;
    }
}

TEST(Events, ADamagedChallengeIsDrawnAfresh) {
    struct Stored {
        int number, kind;
        const char* target;
    };
    // Each row departs from {1, 0, "21"} in one value: a number outside 1 to 10, a kind out of
    // range, or a target that is no number, not positive or far too high.
    const Stored cases[] = {{0, 0, "21"}, {11, 0, "21"}, {1, -1, "21"}, {1, 5, "21"},
                            {1, 0, "x"},  {1, 0, "0"},   {1, 0, "-4"},  {1, 0, "99999"}};
    EventsDay game;
    SaveState& state = savedState();
    for (const auto& [number, kind, target] : cases) {
        SCOPED_TRACE(testing::Message() << number << ", " << kind << ", " << target);
        state.checkEventNumber = number;
        state.eventIndex[0] = kind;
        state.allEvents[0] = target;
        // The clock stands still, so a new target comes from the damage and not from a new day.
        game.reopenAfter(0);
        EXPECT_EQ(state.checkEventNumber, 1);
        EXPECT_NE(state.allEvents[0], target);
        EXPECT_TRUE(challengeObjective(0));
    }
}

TEST(Events, TheCoinScreenAndTheHangarLeadBackToTheCompetition) {
    for (const auto& [mode, screen] :
         {std::pair{GameMode::events, kEvents.screen}, {GameMode::tournament, kTournament.screen}}) {
        GameDriver game{seasonedPlayer(1)};
        openCompetition(game, mode);
        game.tap(screen + "/buyCoins");
        tapWhenReady(game, "CoinShop/home");
        tapWhenReady(game, screen + "/shop");
        EXPECT_FALSE(game.isShown(screen));
        // Play in the hangar must return to the competition the player came from.
        tapWhenReady(game, "Hangar/play");
        EXPECT_TRUE(game.isShown(screen));
    }
}

TEST(Events, TheChallengesTabCallsOffALoadOfTheBoard) {
    EventsDay game;
    // The probe answers 30 frames late, so the second tap falls while the board is still loading.
    // The wait after it gives a load that was not called off time to post.
    game.http().answers[ScriptedHttp::kProbe] = {.frames = 30};
    game.tap("boardTab");
    game.tap("challengesTab");
    game.wait(1);
    EXPECT_TRUE(game.isShown("ladder"));
    EXPECT_TRUE(game.http().postsTo(kEvents.boardScript).empty());
}

}  // namespace
}  // namespace skyrend::lab
