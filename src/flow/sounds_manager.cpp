#include "flow/sounds_manager.h"

namespace skyrend {

SoundsManager::SoundsManager(const Engine& engine)
    : PerfectLandAudioSource(engine, "pickup"),
      DiamondAudioSource(engine, "coin"),
      GameOverAudioSource(engine, "game_over"),
      MenuButtonAudioSource(engine, "button"),
      GameOverWinAudioSource(engine, "win") {}

void SoundsManager::PlayGameOverWinSound() const {
    if (!GameOverWinAudioSource.isPlaying()) GameOverWinAudioSource.play();
}

}  // namespace skyrend
