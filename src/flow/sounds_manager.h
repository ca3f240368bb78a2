#pragma once

#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace skyrend {

/// A few takes of one sound, such as "plane_explosion_1" to "plane_explosion_3". Each play picks
/// another take than the last, so that a run of them does not drone and none cuts off the one before.
class SoundTakes {
public:
    SoundTakes(const Engine& engine, std::string_view name, int count);

    void play(Random& random);

private:
    std::vector<AudioSource> takes_;
    int last_ = -1;
};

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
    SoundTakes missileExplosion;
    SoundTakes missilesMeeting;  ///< one for the pair
    SoundTakes planeExplosion;

    void PlayMenuButtonSound() const { MenuButtonAudioSource.play(); }
    void PlayPerfectLandingSound() const { PerfectLandAudioSource.play(); }
    void PlayDiamondSound() const { DiamondAudioSource.play(); }
    void PlayGameOverSound() const { GameOverAudioSource.play(); }
    /// Lets a fanfare that is already playing finish.
    void PlayGameOverWinSound() const;
    void playMissileExplosion();
    void playMissilesMeeting();
    void playPlaneExplosion();

private:
    void onCreate() override { instance = this; }
};

/// The first step of nearly every button's handler.
inline void playButtonSound() {
    SoundsManager::instance->PlayMenuButtonSound();
}

}  // namespace skyrend
