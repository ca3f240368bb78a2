#pragma once

#include <string>
#include <string_view>

namespace skyrend::platform {

/// The languages the game speaks, in the order of its title pictures.
enum class Language { english, chinese, japanese, korean, russian };

/// Where the player is and what they read.
struct Locale {
    Language language = Language::english;
    std::string country;  ///< two capital letters, or empty

    /// Reads a name such as "ja_JP.UTF-8" or "ru". Other languages, traditional Chinese too, give English.
    static Locale parse(std::string_view name);
};

/// "en", "zh", "ja", "ko" or "ru".
std::string_view languageCode(Language language);

}  // namespace skyrend::platform
