#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/locale.h"

namespace skyrend {

/// The text table: every text of the game in the player's language, filled before the screens are built.
class LocalizationManager {
public:
#define SKYREND_TEXT(key) static inline std::string key;
#include "text/text_keys.def"
#undef SKYREND_TEXT

    /// Tips of the career briefing and of the Christmas one.
    static inline std::vector<std::string> tips, christmasTips;
    /// The tutorial's texts, one entry a page; a page without such a line has an empty one.
    static inline std::vector<std::string> headerStringData, info1StringData, info2StringData,
        flareInfoStringData;

    static inline platform::Language language = platform::Language::english;

    /// Replaces the whole table. Throws if the language's file lacks a key or holds an unknown one.
    static void fill(const std::filesystem::path& assetFolder, platform::Language chosen);

    /// The name of the title picture in the table's language.
    static std::string titlePicture(bool dark);
};

}  // namespace skyrend
