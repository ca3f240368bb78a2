/*
 * Turns what happens in play into points, bonus seconds and mission counts. The event functions
 * share small helpers that check the mode themselves: seconds go to the clock in time attack,
 * points to a running match or a tournament. When isChristmas() holds, missile awards either go to
 * ChristmasInGameGUI or are dropped.
 */
#include "playfield/awards.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "competitions/christmas_in_game_gui.h"
#include "flow/game_mode.h"
#include "flow/score_handler.h"
#include "online/match_scorer.h"
#include "playfield/plus_texts.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend {
namespace {

struct KindPoints {
    float speedMultiplier;
    int points;
};

// The multiplier is the key that tells the kinds apart and is compared exactly, so it must equal
// what callers pass: 40 earns 15 points, while 41 finds no entry. The order of the entries does
// not matter.
constexpr std::array<KindPoints, 6> kKindPoints{{{25, 5}, {34, 10}, {40, 15}, {32, 20}, {52, 25}, {58, 30}}};
constexpr int kCollisionPoints = 20;
constexpr int kCoinPoints = 10;
constexpr int kBatKillPoints = 25;
constexpr int kBatPassedPoints = 10;
constexpr int kMissilesInCollision = 2;

// The counter comes as a pointer to member, so one check of the objectives serves every counter
// passed here.
void count(int MissionManager::*counter) {
    if (areObjectivesInPlay()) ++(*MissionManager::instance.*counter);
}

void addBonusSeconds(float InGameGUI::*bonus, int timesShown = 1) {
    if (modeInPlay() != GameMode::timeattack) return;
    InGameGUI& clock = *InGameGUI::instance;
    clock.timeAttackTimer += clock.*bonus;
    const float shown = clock.*bonus * static_cast<float>(timesShown);
    clock.plusTimeText->Show(fmt::format("{}", shown));
}

void addTournamentPoints(int points) {
    if (modeInPlay() == GameMode::tournament) InGameGUI::instance->tscore += points;
}

// A null `running` means that there is no match to score.
void addMatchPoints(int points) {
    if (MatchScorer::running) MatchScorer::running->AddPlayerScore(points);
}

void countMatchHits(int hits) {
    if (MatchScorer::running) MatchScorer::running->playerMissilesHit += hits;
}

/// What every way of destroying a single missile earns.
void awardKill(float speedMultiplier, float InGameGUI::*bonusSeconds) {
    // An unknown multiplier earns no points, but the seconds and the match hit are still given.
    if (const auto points = GetMissilePoints(speedMultiplier)) AwardMissilePoints(*points);
    addBonusSeconds(bonusSeconds);
    countMatchHits(1);
}

}  // namespace

std::optional<int> GetMissilePoints(float speedMultiplier) {
    const auto* kind = std::ranges::find(kKindPoints, speedMultiplier, &KindPoints::speedMultiplier);
    if (kind == kKindPoints.end()) return std::nullopt;
    return kind->points;
}

void AwardMissilePoints(int points) {
    addMatchPoints(points);
    addTournamentPoints(points);
    // The points pop up only outside matches and tournaments; the score below grows either way.
    if (!isMatchInPlay() && modeInPlay() != GameMode::tournament) {
        InGameGUI::instance->plusText->Show(std::to_string(points));
    }
    ScoreHandler::instance->increaseScore(points);
}

void awardShieldedHit(float speedMultiplier) {
    // Ends the award here: a flat 25 whatever the speed, with no mission count, seconds or match
    // hit.
    if (isChristmas()) return ChristmasInGameGUI::instance->addScore(kBatKillPoints);
    ++MissionManager::instance->missilesDestroyed;
    awardKill(speedMultiplier, &InGameGUI::bonusTimeFlares);
}

void awardFlareKill(float speedMultiplier) {
    // Unlike shielded hits and bullet kills, a flare kill earns nothing here.
    if (isChristmas()) return;
    awardKill(speedMultiplier, &InGameGUI::bonusTimeFlares);
    count(&MissionManager::missilesDestroyByFlares);
    count(&MissionManager::missilesDestroyed);
}

void awardBulletKill(float speedMultiplier) {
    if (isChristmas()) return ChristmasInGameGUI::instance->addScore(kBatKillPoints);
    awardKill(speedMultiplier, &InGameGUI::bonusTimeBullets);
    count(&MissionManager::missilesDestroyed);
    count(&MissionManager::missilesDestroyedByCollidingIntoEachOther);
}

void awardMissileCollision() {
    if (isChristmas()) return;
    // One award of 20 covers the pair, whatever the speeds of the two, while the match counts both
    // as hits.
    AwardMissilePoints(kCollisionPoints);
    count(&MissionManager::missilesDestroyed);
    count(&MissionManager::missilesDestroyedByCollidingIntoEachOther);
    addBonusSeconds(&InGameGUI::bonusTimeCollision, kMissilesInCollision);
    countMatchHits(kMissilesInCollision);
}

void awardBatPassed() {
    // There is no isChristmas() check, so this may be called only while ChristmasInGameGUI has an
    // instance.
    ChristmasInGameGUI::instance->addScore(kBatPassedPoints);
}

void awardCoinPoint() {
    ScoreHandler::instance->increaseSpecialPoints(1);
    // Raises the score directly instead of through AwardMissilePoints(), so plusText is not shown
    // for a coin.
    ScoreHandler::instance->increaseScore(kCoinPoints);
    addTournamentPoints(kCoinPoints);
    count(&MissionManager::coinPointsCollected);
    addBonusSeconds(&InGameGUI::bonusTimeBullets);
    addMatchPoints(1);
}

void awardPowerCollected() {
    count(&MissionManager::powersCollected);
}

}  // namespace skyrend
