/*
 * Derives the player's locale and the save folder from environment variables, with an unset
 * variable treated just like an empty one.
 */
#include "platform/posix/environment.h"

#include <cstdlib>
#include <stdexcept>

namespace skyrend::platform {

namespace {

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view messagesLocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view value = variable(name); !value.empty()) return value;
    }
    return "C";
}

}  // namespace

Locale systemLocale() {
    const std::string_view name = messagesLocaleName();
    Locale locale = Locale::parse(name);
    const std::string_view preferred = variable("LANGUAGE");
    if (!preferred.empty() && name != "C" && name != "POSIX") {
        // Just the first entry of the list counts, and the country is left alone: LANG=de_DE with
        // LANGUAGE=ja:en gives Japanese, with the country still read from de_DE.
        locale.language = Locale::parse(preferred.substr(0, preferred.find(':'))).language;
    }
    return locale;
}

std::filesystem::path defaultDataFolder() {
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME fails this test, since an empty path is not absolute.
    if (dataHome.is_absolute()) return dataHome / "skyrend";
    const std::filesystem::path home = variable("HOME");
    if (home.empty())
        throw std::runtime_error("HOME is not set; name a folder for the saves with --data-dir");
    return home / ".local/share/skyrend";
}

}  // namespace skyrend::platform
