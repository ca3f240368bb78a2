#pragma once

#include <vector>

#include "platform/audio.h"

namespace skyrend::platform {

/// Audio for a machine with no sound device: it checks the files and keeps the volume, and plays nothing.
class SilentAudio : public Audio {
public:
    /// Sounds are numbered from 0 in the order in which they were first loaded.
    Sound load(const std::filesystem::path& file) override;
    void play(Sound /*sound*/) override {}
    bool isPlaying(Sound /*sound*/) const override { return false; }

    float masterVolume() const override { return volume_; }
    void setMasterVolume(float volume) override;

private:
    std::vector<std::filesystem::path> files_;
    float volume_ = 1;
};

}  // namespace skyrend::platform
