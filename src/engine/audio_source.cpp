/*
 * Loads a named sound once from the assets' "sounds" folder: "coin" becomes "coin.wav".
 */
#include "engine/audio_source.h"

#include <string>

#include "engine/engine.h"

namespace skyrend {

AudioSource::AudioSource(const Engine& engine, std::string_view name)
    : audio_(&engine.services().audio),
      sound_(audio_->load(engine.services().assetFolder / "sounds" / (std::string{name} + ".wav"))) {}

}  // namespace skyrend
