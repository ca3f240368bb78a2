/*
 * Keeps the score figures in fields and writes the lasting ones to the preferences as they change,
 * with sums clamped to the range of an int. Creation reads the stored numbers, and later sums
 * build on the fields, except for the coins, whose balance is read from the store again before
 * each change. Best marks go through raise, which writes only when the mark is beaten.
 */
#include "flow/score_handler.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "flow/game_mode.h"
#include "flow/preference_keys.h"

namespace skyrend {
namespace {

int saturatedSum(int value, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, since overflow of an int is undefined: 2147483647 plus 1 becomes
    // 2147483648 and is clamped back to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value + change, Limits::min(), Limits::max()));
}

}  // namespace

void ScoreHandler::onCreate() {
    instance = this;
    const platform::Preferences& store = engine().preferences();
    highScore = store.getInt(keys::kHighScore);
    highScoreS = store.getInt(keys::kHighScoreSurvival);
    highScoreTA = store.getInt(keys::kHighScoreTimeAttack);
    bestTime = store.getInt(keys::kBestTime);
    lifetimeScore = store.getInt(keys::kLifetimeScore);
    specialPoints = store.getInt(keys::kCoins);
    numberOfGames = store.getInt(keys::kNumberOfGames);
}

void ScoreHandler::onUpdate() {
    // The store holds the true balance; a value assigned to the field lasts only until the next
    // update.
    specialPoints = engine().preferences().getInt(keys::kCoins);
}

void ScoreHandler::increaseScore(int valueToAdd) {
    score = saturatedSum(score, valueToAdd);
    lifetimeScore = saturatedSum(lifetimeScore, valueToAdd);
    engine().preferences().setInt(keys::kLifetimeScore, lifetimeScore);

    const std::optional<GameMode> mode = modeInPlay();
    // An empty mode equals none of the three, so outside them no best mark moves.
    if (mode == GameMode::career) raise(highScore, score, keys::kHighScore);
    if (mode == GameMode::survival) raise(highScoreS, score, keys::kHighScoreSurvival);
    if (mode == GameMode::timeattack) raise(highScoreTA, score, keys::kHighScoreTimeAttack);
}

void ScoreHandler::TimeChange(float t) {
    // The cast drops the fraction, so 59.9 counts as 59 and a best time is written at most once
    // for each whole second.
    time = static_cast<int>(t);
    raise(bestTime, time, keys::kBestTime);
}

void ScoreHandler::raise(int& best, int value, std::string_view key) const {
    if (value <= best) return;
    best = value;
    engine().preferences().setInt(key, best);
}

void ScoreHandler::increaseSpecialPoints(int valueToAdd) {
    changeCoins(valueToAdd);
}

void ScoreHandler::removeSpecialPoints(int specialPointsToRemove) {
    // Widened before the minus, because the lowest int has no positive counterpart in an int.
    changeCoins(-std::int64_t{specialPointsToRemove});
}

void ScoreHandler::changeCoins(std::int64_t change) {
    platform::Preferences& store = engine().preferences();
    specialPoints = saturatedSum(store.getInt(keys::kCoins), change);
    store.setInt(keys::kCoins, specialPoints);
}

void ScoreHandler::incrementNumberOfGames() {
    numberOfGames = saturatedSum(numberOfGames, 1);
    engine().preferences().setInt(keys::kNumberOfGames, numberOfGames);
}

}  // namespace skyrend
