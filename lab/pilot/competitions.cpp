/*
 * Moves a driven game between the main menu and its competition boards, and posts scores to the
 * scripted service directly, without flying for them. Boards are told apart by the address of the
 * shared constants. The screen steps build on one another: a board is opened from the main menu
 * and left back to it.
 */
#include "lab/pilot/competitions.h"

#include "flow/save_manager.h"
#include "lab/pilot/take_off.h"
#include "online/score_form.h"
#include "run/objective.h"

namespace skyrend::lab {
namespace {

constexpr float kSettleSeconds = 0.5F;

void postScore(GameDriver& game, const BoardNames& board, platform::Form form) {
    // Christmas shares its score script with the tournament, so this field is what sets its scores
    // apart.
    if (!board.gamemode.empty()) form.emplace_back("gamemode", board.gamemode);
    game.http().service().post("skyrend/" + board.scoreScript, form);
}

}  // namespace

void openCompetition(GameDriver& game, GameMode mode) {
    chooseMode(game, mode);
    tapWhenReady(game, "MainMenu/play");
    game.wait(kSettleSeconds);
}

void openBoard(GameDriver& game, const BoardNames& board) {
    // Addresses are compared, not contents, so a copy of kTournament would be taken for the
    // Christmas board.
    if (&board == &kTournament) return openCompetition(game, GameMode::tournament);
    if (&board == &kEvents) {
        openCompetition(game, GameMode::events);
        game.tap("Events/boardTab");
    } else {
        tapWhenReady(game, "MainMenu/christmas");
        game.wait(kSettleSeconds);
        // The board may already be up on arrival, and then the button is left alone.
        if (!game.isShown("ChristmasBriefing/board")) game.tap("ChristmasBriefing/leaderboard");
    }
    game.wait(kSettleSeconds);
}

void leaveBoard(GameDriver& game, const BoardNames& board) {
    // The Christmas board is a popup over its briefing and is closed before the home button is
    // tapped.
    if (&board == &kChristmas) tapWhenReady(game, "boardPopup/close");
    tapWhenReady(game, board.screen + "/home");
}

void postRival(GameDriver& game, const BoardNames& board, const std::string& name, int score, int planeId) {
    postScore(game, board, scoreForm("rival " + name, name, planeId, score));
}

void postOwnScore(GameDriver& game, const BoardNames& board, int score) {
    const SaveState& state = savedState();
    // Only the events board uses the e identity; the other two share the t one.
    postScore(game, board,
              &board == &kEvents ? scoreForm(state.ePlayerID, state.ePlayerName, 0, score)
                                 : scoreForm(state.tPlayerID, state.tPlayerName, 0, score));
}

void meetChallenge() {
    meet(runObjectives().at(0));
}

void winChallenge(GameDriver& game) {
    tapWhenReady(game, "Events/play");
    game.waitFor("CareerDisplay");
    winRun(game);
}

}  // namespace skyrend::lab
