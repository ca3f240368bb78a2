/*
 * Sets up the game's sound sources and plays explosions from sets of three takes, picked at random
 * without repeating the last one. Each set remembers its own last take, so the kinds of explosion
 * do not affect each other's choice.
 */
#include "flow/sounds_manager.h"

#include <string>

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr int kExplosionTakes = 3;

}  // namespace

SoundTakes::SoundTakes(const Engine& engine, std::string_view name, int count) {
    for (int take = 1; take <= count; ++take) {
        // File numbers start at 1 and indices at 0, so index 0 holds the take ending in "_1".
        takes_.emplace_back(engine, std::string(name) + "_" + std::to_string(take));
    }
}

void SoundTakes::play(Random& random) {
    const int count = static_cast<int>(takes_.size());
    int take = random.integer(0, last_ < 0 ? count : count - 1);
    // The draw leaves out one place for the last take, and this step skips over it: with three
    // takes and last_ at 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
    if (last_ >= 0 && take >= last_) ++take;
    takes_[static_cast<std::size_t>(take)].play();
    last_ = take;
}

SoundsManager::SoundsManager(const Engine& engine)
    : PerfectLandAudioSource(engine, "pickup"),
      DiamondAudioSource(engine, "coin"),
      GameOverAudioSource(engine, "game_over"),
      MenuButtonAudioSource(engine, "button"),
      GameOverWinAudioSource(engine, "win"),
      missileExplosion(engine, "missile_explosion", kExplosionTakes),
      missilesMeeting(engine, "missiles_meeting", kExplosionTakes),
      planeExplosion(engine, "plane_explosion", kExplosionTakes) {}

void SoundsManager::PlayGameOverWinSound() const {
    if (!GameOverWinAudioSource.isPlaying()) GameOverWinAudioSource.play();
}

// Which take sounds is decoration, so it draws on the decoration's own randomness and changes no game.
void SoundsManager::playMissileExplosion() {
    missileExplosion.play(engine().decorRandom());
}

void SoundsManager::playMissilesMeeting() {
    missilesMeeting.play(engine().decorRandom());
}

void SoundsManager::playPlaneExplosion() {
    planeExplosion.play(engine().decorRandom());
}

}  // namespace skyrend
