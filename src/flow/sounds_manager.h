#pragma once

#include "engine/audio_source.h"
#include "engine/core/object.h"

namespace skyrend {

/// Plays the game's short sound effects.
class SoundsManager : public Component {
public:
    static inline Handle<SoundsManager> instance;

    explicit SoundsManager(const Engine& engine);

    AudioSource PerfectLandAudioSource;  ///< a pick-up
    AudioSource DiamondAudioSource;      ///< a coin
    AudioSource GameOverAudioSource;
    AudioSource MenuButtonAudioSource;
    AudioSource GameOverWinAudioSource;

    void PlayMenuButtonSound() const { MenuButtonAudioSource.play(); }
    void PlayPerfectLandingSound() const { PerfectLandAudioSource.play(); }
    void PlayDiamondSound() const { DiamondAudioSource.play(); }
    void PlayGameOverSound() const { GameOverAudioSource.play(); }
    /// Lets a fanfare that is already playing finish.
    void PlayGameOverWinSound() const;

private:
    void onCreate() override { instance = this; }
};

/// The first step of nearly every button's handler.
inline void playButtonSound() {
    SoundsManager::instance->PlayMenuButtonSound();
}

}  // namespace skyrend
