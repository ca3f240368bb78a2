#pragma once

#include <filesystem>

namespace skyrend::platform {

/// Plays short sounds, each on a voice of its own.
class Audio {
public:
    using Sound = int;

    virtual ~Audio() = default;

    /// Loading a file again gives the same sound. Throws std::runtime_error if the file is missing.
    virtual Sound load(const std::filesystem::path& file) = 0;
    /// Starts from the beginning, cutting the sound off if it is still playing.
    virtual void play(Sound sound) = 0;
    virtual bool isPlaying(Sound sound) const = 0;

    virtual float masterVolume() const = 0;
    virtual void setMasterVolume(float volume) = 0;
};

}  // namespace skyrend::platform
