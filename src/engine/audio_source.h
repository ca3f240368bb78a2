#pragma once

#include <string_view>

#include "platform/audio.h"

namespace skyrend {

class Engine;

/// One sound of the assets, such as "coin", ready to be played.
class AudioSource {
public:
    AudioSource(const Engine& engine, std::string_view name);

    /// Starts from the beginning, also while it is still playing.
    void play() const { audio_->play(sound_); }
    bool isPlaying() const { return audio_->isPlaying(sound_); }

private:
    platform::Audio* audio_;
    platform::Audio::Sound sound_;
};

}  // namespace skyrend
