/*
 * Bundles references to the machine's services with a few plain values, so that they can be passed
 * around as one; it owns none of the services.
 */
#pragma once

#include <filesystem>

#include "platform/locale.h"

namespace skyrend::platform {

// References need no complete type, so these declarations spare the includes; Locale is held by
// value and needs its header.
class AddressOpener;
class Advertising;
class Audio;
class Clock;
class Fonts;
class GamesServices;
class Graphics;
class Http;
class Images;
class Input;
class Preferences;
class ShareSheet;
struct Config;
struct ServiceViews;

/// Everything that a running game asks of the machine it runs on.
struct Services {
    Graphics& graphics;
    Images& images;
    Fonts& fonts;
    Input& input;
    Audio& audio;
    Preferences& preferences;
    Clock& clock;
    Http& http;
    Advertising& advertising;
    GamesServices& gamesServices;
    ShareSheet& shareSheet;
    AddressOpener& addressOpener;
    ServiceViews& views;
    const Config& config;
    Locale locale;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
};

}  // namespace skyrend::platform
