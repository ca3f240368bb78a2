#pragma once

#include <filesystem>
#include <memory>

#include "platform/config.h"
#include "platform/fonts.h"
#include "platform/locale.h"
#include "platform/posix/folder_lock.h"
#include "platform/posix/system_clock.h"
#include "platform/sdl/sdl_backends.h"
#include "platform/sqlite/sqlite_preferences.h"

namespace skyrend {

namespace platform {
class Http;
}
struct CommandLine;

/// The game on a real machine: the backends, wired to the engine, and the frame loop.
class Application {
public:
    /// Throws std::runtime_error with a line for the player if something that the game needs is missing.
    explicit Application(const CommandLine& flags);
    ~Application();

    /// Plays until the player quits or a signal asks the game to stop.
    void run();

private:
    std::unique_ptr<platform::Http> makeHttp() const;

    // Whatever can refuse to start comes before the window, so that no window flashes up in vain.
    std::filesystem::path dataFolder_;
    platform::Config config_;
    std::filesystem::path assetFolder_;
    platform::FolderLock lock_;
    platform::Locale locale_;
    platform::SystemClock clock_;
    std::unique_ptr<platform::Fonts> fonts_;
    platform::SqlitePreferences preferences_;
    std::unique_ptr<platform::Http> http_;  ///< outlives the window, to let the last posts leave unseen
    platform::Window window_;
    std::unique_ptr<platform::Images> images_ = platform::makeImages();
    std::unique_ptr<platform::Audio> audio_ = platform::makeAudio();
};

}  // namespace skyrend
