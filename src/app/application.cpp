/*
 * Builds the platform backends, hands them to the engine as one set of services and drives the
 * engine frame by frame until the player quits or a stop signal comes. The constructor settles the
 * folders, the settings and the lock first, because later members are built from earlier ones. The
 * run then adds the services that only live as long as the loop, starts the first scene and
 * commits the preferences at the end. Posts go to a real server or to the built-in one, depending
 * on the settings.
 */
#include "app/application.h"

#include <random>

#include "app/built_in_http.h"
#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "engine/engine.h"
#include "platform/curl/curl_http.h"
#include "platform/freetype/noto_fonts.h"
#include "platform/local/local_services.h"
#include "platform/log.h"
#include "platform/posix/asset_folder.h"
#include "platform/posix/environment.h"
#include "platform/posix/stop_signals.h"
#include "platform/posix/system_opener.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/services.h"
#include "scene/game_scenes.h"

namespace skyrend {
namespace {

constexpr platform::PixelSize kIconSize{128, 128};
// At 250 ms a turn, a minimised game still runs about four frames a second when no input comes.
constexpr std::chrono::milliseconds kFrameWhileMinimised{250};

// A file named by flag is loaded without asking whether it exists, while the usual one may be
// absent and then gives the default settings.
platform::Config loadConfig(const CommandLine& flags, const std::filesystem::path& dataFolder) {
    if (!flags.settingsFile.empty()) return platform::Config::load(flags.settingsFile);
    const std::filesystem::path usual = dataFolder / "settings.json";
    // With an error code, exists returns false instead of throwing when the folder cannot be
    // looked into.
    std::error_code unreadable;
    return std::filesystem::exists(usual, unreadable) ? platform::Config::load(usual) : platform::Config{};
}

std::uint32_t freshSeed() {
    return std::random_device{}();
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here: the settings
// need the data folder, the fonts need the locale, and makeHttp reads five members declared above
// http_. Moving a declaration can make one of these read a member that is not built yet.
Application::Application(const CommandLine& flags)
    : dataFolder_(std::filesystem::absolute(flags.dataFolder.empty() ? platform::defaultDataFolder()
                                                                     : flags.dataFolder)),
      config_(loadConfig(flags, dataFolder_)),
      assetFolder_(platform::findAssetFolder()),
      lock_(dataFolder_),
      locale_(platform::systemLocale()),
      fonts_(platform::makeFonts(locale_.language)),
      preferences_(dataFolder_ / "preferences.db"),
      http_(makeHttp()),
      window_("Skyrend", flags.size) {
    // The images are declared after the window, so the icon can only be drawn here, once all
    // members exist.
    window_.setIcon(images_->rasterise(assetFolder_ / "pictures/logos/app-icon.svg", kIconSize));
}

// Defined here because the header only declares Http, and destroying its unique_ptr needs the
// whole type.
Application::~Application() = default;

void Application::run() {
    platform::SdlClipboard clipboard;
    platform::SystemOpener opener;
    platform::LocalServices local(config_, preferences_, clipboard, freshSeed());
    platform::Services services{.graphics = window_.graphics(),
                                .images = *images_,
                                .fonts = *fonts_,
                                .input = window_.input(),
                                .audio = *audio_,
                                .preferences = preferences_,
                                .clock = clock_,
                                .http = *http_,
                                .advertising = local.advertising,
                                .gamesServices = local.gamesServices,
                                .shareSheet = local.shareSheet,
                                .addressOpener = opener,
                                .views = local.views,
                                .config = config_,
                                .locale = locale_,
                                .assetFolder = assetFolder_,
                                .dataFolder = dataFolder_};
    // Declared after the services and the local backends, so it is destroyed before them.
    Engine engine(services, freshSeed());
    startGame(engine);

    FramePacer pacer;
    while (!engine.quitRequested() && !platform::stopSignalled()) {
        const bool seen = !window_.minimised();
        // A minimised game waits here but still gets its frame, with seen as false, so the engine
        // goes on running.
        if (!seen) window_.waitForInput(kFrameWhileMinimised);
        engine.frame(pacer.awaitFrame(), seen);
        if (engine.time().frame == 1) platform::log("First frame shown");
    }
    // Quitting and a stop signal both leave the loop normally and so reach this commit.
    preferences_.commit();
}

// Runs while the constructor is still building members, so it may use only those declared above
// http_.
std::unique_ptr<platform::Http> Application::makeHttp() const {
    if (config_.serverBaseUrl.empty()) {
        // The clock is kept by reference, which holds because clock_ is declared before http_ and
        // destroyed after it.
        return std::make_unique<BuiltInHttp>(
            clock_, BuiltInHttp::Options{.dataFolder = dataFolder_,
                                         .housePilots = server::HousePilots::load(
                                             assetFolder_ / server::HousePilots::kAssetPath),
                                         .country = locale_.country,
                                         .seed = freshSeed()});
    }
    return std::make_unique<platform::CurlHttp>(
        platform::CurlOptions{.extraAuthority = config_.certificateAuthorityFile});
}

}  // namespace skyrend
