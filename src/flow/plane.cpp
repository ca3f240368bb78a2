/*
 * Decides what a missile's contact does to the player's plane, and loads how long its powers last.
 * A contact runs from onContact through meet, which drops missiles that no longer count, to
 * HitByMissile, which chooses between an absorbed hit and the death that suits the mode. The three
 * deaths first check that the object is not destroyed yet, and destroy it as their last step.
 */
#include "flow/plane.h"

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "flow/controller2_manager.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/plane_controller.h"
#include "flow/player_manager.h"
#include "flow/preference_keys.h"
#include "flow/sounds_manager.h"
#include "online/duels_game_manager.h"
#include "online/multi_game_manager.h"
#include "platform/preferences.h"
#include "playfield/awards.h"
#include "playfield/explosion_spawner.h"
#include "playfield/missile.h"
#include "playfield/tags.h"
#include "run/in_game_gui.h"

namespace skyrend {
namespace {

constexpr float kGameOverDelay = 1;
constexpr int kDeathPenalty = 5;

// Enters the current value under a missing key, then reads the key back, so a stored value wins
// over the default. Durations are kept as whole seconds: 5 stays 5, while 5.5 would come back as
// 5.
void takeDuration(platform::Preferences& store, std::string_view key, float& duration) {
    if (!store.has(key)) store.setInt(key, static_cast<int>(duration));
    duration = static_cast<float>(store.getInt(key));
}

}  // namespace

bool isLevelWon() {
    return modeInPlay() == GameMode::career && GUIManager::instance->inGameGUIC->gameWin;
}

void Plane::onCreate() {
    instance = this;
    invulnerabilityCircle->setActive(false);
    biginvulnerabilityCircle->setActive(false);
}

void Plane::SetDefaultPlayerPrefs() {
    platform::Preferences& store = engine().preferences();
    takeDuration(store, keys::kShieldSeconds, InvulnerabilityBonusTime);
    takeDuration(store, keys::kBoosterSeconds, SpeedIncreaseTimer);
    takeDuration(store, keys::kGunSeconds, FireDurationTimer);
}

void Plane::onUpdate() {
    // The big circle is left alone here; setShockWave switches it together with its flag.
    invulnerabilityCircle->setActive(showIsInvulnerableCircle);
    // Sets the flag but does not clear it, so a plane with isShootingPlane fires again at the next
    // update after stopGuns.
    if (isShootingPlane) isFiring = true;
}

void Plane::onContact(Object& other) {
    if (other.tag == tags::kMissile) meet(*other.getInParents<Missile>());
}

void Plane::meet(Missile& missile) {
    if (!isLevelWon() && !missile.HitFlares && !missile.isOutofScreen) HitByMissile(missile);
}

void Plane::HitByMissile(Missile& missile) {
    // Protection is tested before the mode, so it works the same in a match as in a single run.
    if (isInvulnerable || isInvulnerable2 || missile.HitBatWingShield) {
        awardShieldedHit(missile.SpeedMultiplier);
        // The flag covers one hit; left set, it would make a later contact by the same missile
        // count as shielded too.
        missile.HitBatWingShield = false;
    } else if (modeInPlay() == GameMode::multiplayer) {
        MultiExplode();
    } else if (modeInPlay() == GameMode::duels) {
        DuelsExplode();
    } else {
        Explode();
    }
}

void Plane::Explode() {
    if (object().isDestroyed()) return;
    SoundsManager::instance->playPlaneExplosion();
    ExplosionSpawner::instance->explode(object().position);
    GameManager::instance->GameOver(kGameOverDelay);
    Controller2Manager::instance->DestroyController();
    object().destroy();
}

void Plane::MultiExplode() {
    dieInMatch(*MultiGameManager::instance);
}

void Plane::DuelsExplode() {
    dieInMatch(*DuelsGameManager::instance);
}

void Plane::dieInMatch(MatchScorer& match) {
    // Without this check, two missiles in one frame would cost 10 points and count as two deaths.
    if (object().isDestroyed()) return;
    SoundsManager::instance->playPlaneExplosion();
    ExplosionSpawner::instance->SpawnExplosion(object().position);
    match.AddPlayerScore(-kDeathPenalty);
    ++match.totalDeaths;
    PlayerManager::instance->destroyBullets();
    // The respawn wait runs as a routine of PlayerManager, not of this plane, which is destroyed
    // next.
    PlayerManager::instance->SpawnMultiPlane();
    object().destroy();
}

void Plane::ObjectiveCompleted() {
    GameManager::instance->GameOverWin(0);
}

}  // namespace skyrend
