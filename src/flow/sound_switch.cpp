/*
 * Uses the master volume itself, 1 or 0, as the state of the switch and stores the choice as text
 * beside it. Toggle and icon both ask the volume, so they cannot disagree about what is on.
 */
#include "flow/sound_switch.h"

#include "engine/engine.h"
#include "flow/preference_keys.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace skyrend {
namespace {

bool isSoundOn(const Engine& engine) {
    return engine.services().audio.masterVolume() != 0;
}

void setSound(const Engine& engine, bool on) {
    engine.services().audio.setMasterVolume(on ? 1 : 0);
    engine.preferences().setString(keys::kSoundStatus, on ? "true" : "false");
}

}  // namespace

void restoreSound(const Engine& engine) {
    const std::string soundStatus = engine.preferences().getString(keys::kSoundStatus, "true");
    // Stored text other than "true" turns the sound off and is rewritten as "false".
    setSound(engine, soundStatus == "true");
    platform::log("SoundStatus: " + soundStatus);
}

void toggleSound(const Engine& engine) {
    setSound(engine, !isSoundOn(engine));
}

std::string soundIcon(const Engine& engine) {
    return isSoundOn(engine) ? "icons/sound-on" : "icons/sound-off";
}

}  // namespace skyrend
