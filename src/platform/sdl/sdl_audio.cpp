/*
 * Plays sounds through SDL_mixer and falls back to SilentAudio when the device cannot be opened.
 * SilentAudio hands out the number of a sound, and that number serves both as the key of its
 * loaded chunk and as its mixer channel, so load must come before play.
 */
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <map>

#include "platform/log.h"
#include "platform/sdl/sdl_backends.h"
#include "platform/sdl/sdl_support.h"
#include "platform/silent_audio.h"

namespace skyrend::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 512 samples last about 12 milliseconds, which bounds the delay that
// one buffer adds.
constexpr int kBufferSamples = 512;

/// Discards the standard error stream while it lives: ALSA prints a page of complaints when it finds no card.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrors() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    // Initialised before the constructor's body runs, so this duplicate still leads to the real
    // stream when dup2 replaces it.
    int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Adds a device to the bookkeeping of SilentAudio. Each sound plays on the mixer channel of its own number.
class SdlAudio final : public SilentAudio {
public:
    SdlAudio() {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
            throwSdlError("cannot open the sound device");
        }
    }

    ~SdlAudio() override {
        // Chunks have to be freed while the mixer is open. The audio subsystem, being a member,
        // shuts down after this body.
        chunks_.clear();
        Mix_CloseAudio();
    }

    Sound load(const std::filesystem::path& file) override {
        const Sound sound = SilentAudio::load(file);
        auto& chunk = chunks_[sound];
        if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
        if (!chunk) throwSdlError("cannot read the sound " + file.string());
        // Channels count from 0, so sound 8 needs 9 of them. The argument -1 asks for the count
        // without changing it.
        if (sound >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(sound + 1);
        return sound;
    }

    // Playing a sound that is still running restarts it, as it has just the one channel.
    void play(Sound sound) override { Mix_PlayChannel(sound, chunks_.at(sound).get(), 0); }
    bool isPlaying(Sound sound) const override { return Mix_Playing(sound) != 0; }

    void setMasterVolume(float volume) override {
        SilentAudio::setMasterVolume(volume);
        Mix_MasterVolume(static_cast<int>(std::lround(masterVolume() * MIX_MAX_VOLUME)));
    }

private:
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    std::map<Sound, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

}  // namespace

std::unique_ptr<Audio> makeAudio() {
    try {
        // Unwinding destroys this before the handler runs, so the log line below reaches the real
        // error stream.
        const MutedErrors muted;
        return std::make_unique<SdlAudio>();
    } catch (const std::runtime_error& error) {
        log(std::string("Playing without sound: ") + error.what());
        return std::make_unique<SilentAudio>();
    }
}

}  // namespace skyrend::platform
