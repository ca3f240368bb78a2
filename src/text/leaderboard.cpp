/*
 * Connects the game to the games service: sign-in, score reports and the boards view. After a
 * short delay at the start it activates the service, and signs in by itself if the save says that
 * the last sign-in succeeded. The answer arrives in a callback and goes through takeSignInAnswer,
 * which updates the save and the player's identity. Reports and the view choose their board by the
 * current game mode.
 */
#include "text/leaderboard.h"

#include "engine/engine.h"
#include "flow/game_mode.h"
#include "flow/save_manager.h"
#include "online/identities.h"
#include "platform/config.h"
#include "platform/games_services.h"

namespace skyrend {
namespace {

constexpr float kSignInDelay = 1;

/// Tournaments have no board at the games service.
std::optional<std::string> boardOf(GameMode mode, const platform::Config& config) {
    // Without a default case, a compiler can warn when a new mode is not listed here.
    switch (mode) {
        case GameMode::career: return config.googlePlayLeaderboardID;
        case GameMode::survival: return config.googlePlayLeaderboardIDSurvival;
        case GameMode::timeattack: return config.googlePlayLeaderboardIDTimeAttack;
        case GameMode::multiplayer: return config.googlePlayLeaderboardIDMulti;
        case GameMode::duels: return config.googlePlayLeaderboardIDDuels;
        case GameMode::events: return config.googlePlayLeaderboardIDEvents;
        case GameMode::tournament: break;
    }
    return std::nullopt;
}

}  // namespace

void Leaderboard::onCreate() {
    // The first component keeps the handle; a later one removes its own object.
    if (instance) {
        object().destroy();
    } else {
        instance = this;
    }
}

void Leaderboard::onStart() {
    startRoutine(signInAtStart());
}

Routine Leaderboard::signInAtStart() {
    co_await seconds(kSignInDelay);
    initialize();
    if (savedState().googleSignIn) signIn();
}

void Leaderboard::initialize() {
    engine().services().gamesServices.activate();
    leaderboardIdToUse = engine().services().config.googlePlayLeaderboardID;
}

void Leaderboard::signIn() {
    // The answer may come after this component is gone, so the callback holds a handle and drops
    // the answer if the handle is empty.
    engine().services().gamesServices.authenticate([self = Handle<Leaderboard>(this)](bool success) {
        if (self) self->takeSignInAnswer(success);
    });
}

void Leaderboard::takeSignInAnswer(bool success) {
    SaveState& state = savedState();
    // A failure also clears the saved flag, so the next start does not try again until another
    // sign-in, such as the one in showLeaderboard, has succeeded.
    isLogged = state.googleSignIn = success;
    if (success) {
        const platform::GamesServices& service = engine().services().gamesServices;
        takeSignedInIdentity(service.playerName(), service.playerId());
    } else {
        ensureMatchIdentity(engine().random());
    }
    SaveManager::Instance->UpdateState();
}

void Leaderboard::reportScore(std::int64_t score) {
    const platform::Services& services = engine().services();
    leaderboardIdToUse = boardOf(currentMode(), services.config).value_or(leaderboardIdToUse);
    services.gamesServices.reportScore(score, leaderboardIdToUse);
}

void Leaderboard::showLeaderboard() {
    initialize();
    signIn();
    const platform::Services& services = engine().services();
    // In a tournament this passes no board, so none is singled out.
    services.gamesServices.showBoards(boardOf(currentMode(), services.config));
}

}  // namespace skyrend
