#pragma once

#include <filesystem>

#include "platform/locale.h"

namespace skyrend::platform {

/// The user's language and country, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as gettext reads them.
Locale systemLocale();

/// The game's folder under XDG_DATA_HOME or ~/.local/share. Throws std::runtime_error if there is no home.
std::filesystem::path defaultDataFolder();

}  // namespace skyrend::platform
