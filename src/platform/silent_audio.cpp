/*
 * Stands in for a sound device by numbering files and storing a volume.
 */
#include "platform/silent_audio.h"

#include <algorithm>
#include <stdexcept>

namespace skyrend::platform {

Audio::Sound SilentAudio::load(const std::filesystem::path& file) {
    auto known = std::ranges::find(files_, file);
    if (known == files_.end()) {
        if (!std::filesystem::exists(file))
            throw std::runtime_error("cannot read the sound " + file.string());
        known = files_.insert(known, file);
    }
    // A file's number is its index, so loading a, b and a again gives 0, 1, 0.
    return static_cast<Sound>(known - files_.begin());
}

void SilentAudio::setMasterVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
}

}  // namespace skyrend::platform
