#pragma once

#include <filesystem>

#include "platform/locale.h"

namespace skyrend::platform {

class Audio;
class Clock;
class Fonts;
class Graphics;
class Http;
class Images;
class Input;
class Preferences;
struct Config;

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
    const Config& config;
    Locale locale;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
};

}  // namespace skyrend::platform
