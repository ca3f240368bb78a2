/*
 * Walks a competition board through its states and takes a picture of each one. The three entry
 * points share one walk, which scripts the answers of the fake HTTP service, reopens the board so
 * that they take effect, and moves the clock on a week to reach the award. The tournament and the
 * events then go on to runs of their own, through failed and repeated posts or the ladder of
 * challenges. The steps build on each other, since a tap relies on the screen that the step before
 * it left open.
 */
#include "lab/pilot/competitions.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "flow/save_manager.h"
#include "flow/save_state.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "playfield/spawner_manager.h"
#include "run/objective.h"
#include "text/localization_manager.h"

namespace skyrend::lab {
namespace {

constexpr int kRivals = 60;
constexpr int kOwnScore = 1'170;

// Rivals score 1200, 1180, 1160 and so on down to 20, so the player's own 1170 falls between the
// second and the third of them and ranks third by score. The number after the name keeps rivals
// apart when the six names repeat: i = 0 gives "Maple 7" and i = 6 gives "Maple 13".
void fillBoard(GameDriver& game, const BoardNames& board) {
    constexpr std::array kNames{"Maple", "Nightjar", "すばる", "Ласточка", "The Longest Name In The Sky",
                                "바람"};
    // The board is recognised by its address, so callers must pass the shared constant itself; a
    // copy of it would get the wrong range of planes. With 46 planes the factor 13 gives 0, 13,
    // 26, 39, 6, and with 3 it gives 0, 1, 2, 0.
    const int planes = &board == &kChristmas ? 3 : 46;
    for (int i = 0; i < kRivals; ++i) {
        postRival(game, board, fmt::format("{} {}", kNames[i % kNames.size()], i + 7), 1'200 - 20 * i,
                  i * 13 % planes);
    }
    postOwnScore(game, board, kOwnScore);
}

void walkBoard(Tour& tour, const BoardNames& board, const std::string& name) {
    GameDriver& game = tour.start(seasonedPlayer(1));
    auto& answers = game.http().answers;
    // The board is left before the answers change and opened after, so that the new script meets a
    // fresh opening. The whole table is replaced, so nothing scripted for the previous picture
    // lingers.
    const auto reopen = [&](decltype(ScriptedHttp::answers) next) {
        leaveBoard(game, board);
        answers = std::move(next);
        openBoard(game, board);
    };

    openBoard(game, board);
    tour.shoot(name + "-no-scores");
    reopen({{ScriptedHttp::kProbe, {.frames = 600}}});
    tour.shoot(name + "-connecting");
    reopen({{ScriptedHttp::kProbe, {.failed = true}}});
    tour.shoot(name + "-offline");
    reopen({{board.boardScript, {.text = "nullerror"}}});
    tour.shoot(name + "-refused");
    reopen({{board.boardScript, {.failed = true}}});
    tour.shoot(name + "-error");

    fillBoard(game, board);
    reopen({});
    tour.shoot(name + "-ranking");
    if (&board == &kTournament) game.tap("countryTab");
    game.drag({0, -100}, {0, 100}, 0.5F);
    tour.shoot(name + "-scrolled");
    // The failing probe comes after the ranking has been shown once, unlike the offline picture
    // above, which is taken before any scores were posted.
    if (&board == &kChristmas) {
        reopen({{ScriptedHttp::kProbe, {.failed = true}}});
        tour.shoot(name + "-stale");
    }

    game.clock().now += kWeek;
    reopen({{board.claimScript, {.text = "updateerror"}}});
    tour.shoot(name + "-award");
    game.tap("claim");
    tour.shoot(name + "-claim-failed");
    tapWhenReady(game, board.screen + "/ok");
    // With the scripted refusal gone, the same claim is sent again and can now succeed.
    answers.clear();
    tapWhenReady(game, "claim");
    tour.shoot(name + "-claimed");
}

}  // namespace

void tourTournament(Tour& tour) {
    walkBoard(tour, kTournament, "tournament");

    GameDriver& game = tour.start(seasonedPlayer(2));
    openCompetition(game, GameMode::tournament);
    game.tap("Tournament/play");
    Pilot{game}.fly(12);
    tour.shoot("tournament-run");
    // Scripted before the crash, because the run's end is what sends the score. The 90 frames hold
    // the failure back long enough for a picture of the post under way.
    game.http().answers[kTournament.scoreScript] = {.failed = true, .frames = 90};
    // The post is answered before the results take taps, so the picture of it under way comes first.
    crashUntilResultsOpen(game);
    tour.shoot("tournament-posting");
    if (!game.showsText(LocalizationManager::submittingScoreToTournament))
        throw std::runtime_error("tournament-posting shows no post under way");
    game.waitFor("Results/resend");
    tour.shoot("tournament-post-failed");
    // Without this the resend would meet the same scripted failure again.
    game.http().answers.clear();
    game.tap("Results/resend");
    tour.shoot("tournament-posted");
}

void tourEvents(Tour& tour) {
    walkBoard(tour, kEvents, "events");

    GameDriver& game = tour.start(seasonedPlayer(1));
    openCompetition(game, GameMode::events);
    game.wait(1);
    tour.shoot("events-ladder");
    game.tap("Events/play");
    Pilot{game}.fly(3);
    tour.shoot("events-run");
    game.tap("CareerDisplay/pause");
    tour.shoot("events-pause");
    game.back();
    crashToResults(game);
    tour.shoot("events-lost");
    game.tap("Results/retry");

    for (std::size_t done = 0; done < SaveState::kEventCount; ++done) {
        // Taken at the top of the sixth round, when five challenges have been won.
        if (done == 5) tour.shoot("events-halfway");
        winChallenge(game);
        if (done == 0) tour.shoot("events-won");
        tapWhenReady(game, "Results/play");
    }
    tour.shoot("events-all-done");
    game.tap("Events/play");
    tour.shoot("events-refused-run");

    // A challenge against the clock, whose row counts seconds.
    GameDriver& timed = tour.start(seasonedPlayer(1));
    openCompetition(timed, GameMode::events);
    // The first challenge is overwritten in the saved state while the lobby is open, before the
    // tap on play starts the run. The target is stored as text.
    savedState().eventIndex[0] = static_cast<int>(indexOf(ObjectiveKind::survivalTime));
    savedState().allEvents[0] = "30";
    // A clear sky, so that the run is still under way when the pause comes, however the flight goes.
    SpawnerManager::instance->missilespawner->setEnabled(false);
    timed.tap("Events/play");
    Pilot{timed}.fly(12);
    tour.shoot("events-timed-run");
    timed.tap("CareerDisplay/pause");
    tour.shoot("events-timed-pause");
}

void tourChristmasBoard(Tour& tour) {
    walkBoard(tour, kChristmas, "christmas-board");
}

}  // namespace skyrend::lab
