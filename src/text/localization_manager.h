#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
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

    /// What a language calls the planes that it names in words of its own, by catalogue name. The catalogue
    /// name stays the plane's identity in saves and posts; a language may leave any plane, or all, as it is.
    static inline std::map<std::string, std::string, std::less<>> planeNames;

    static inline platform::Language language = platform::Language::english;

    /// Replaces the whole table. Throws if the language's file lacks a key or holds an unknown one.
    static void fill(const std::filesystem::path& assetFolder, platform::Language chosen);

    /// The name that the player reads for the plane of this catalogue name.
    static std::string_view planeName(std::string_view catalogueName);

    /// The name of the title picture in the table's language.
    static std::string titlePicture(bool dark);

    /// How a caption meets what follows it: a colon, spaced as in English (" : " or ": "), or a name and
    /// its unit.
    enum class Joint { colon, spacedColon, unit };
    /// A caption and its figure joined as the table's language writes them: "Bet: 50" and "TIME · SECS" in
    /// English, "ベット：50" and "タイム（秒）" in Japanese and Chinese, whose marks are full width and
    /// unspaced. Only English puts a blank before a colon.
    static std::string joined(std::string_view caption, Joint joint, std::string_view figure);
    /// Words that follow a text in brackets, " (12 secs)", or "（12秒）" in Japanese and Chinese.
    static std::string bracketed(std::string_view words);
    /// A figure and its unit as the language sets them: "25/30 sec.", "25 сек" and "25 秒" kept on one line
    /// by a no-break space, Japanese "25秒" and Korean "25초" written as one word.
    static std::string withUnit(std::string_view figure, std::string_view unit);
    /// Two phrases as one, with the blank between them that the language puts there.
    static std::string phrase(std::string_view first, std::string_view second);
    /// A text of several lines on one: a line break becomes a blank, or in Japanese and Chinese a phrase
    /// mark, so that the line may still end there.
    static std::string onOneLine(std::string_view text);
    /// A time left as the service writes it, such as "4d 12h" or "3h 5m", in the table's units: "4日12時間",
    /// "4 д 12 ч". A text of any other form stays as it came, and so does any in English.
    static std::string inOwnUnits(std::string_view timeLeft);
};

/// A text with its places filled: "{0}" takes the first value, "{1}" the second, wherever the language
/// puts them. A value is copied as it is, so a text from outside cannot open places of its own.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values);

/// The sign of a loss: a true minus, as wide as a plus and set at its height, which every face of the game
/// carries. A hyphen would read as a dash.
inline constexpr std::string_view kMinusSign = "\u2212";
/// A number as the game writes it: "−5" for a loss, "12" otherwise.
std::string figure(std::int64_t amount);

/// A text that counts something, in the form that goes with `count`, and the count at "{0}". Where the
/// words change with the number, the text gives its forms split by "|": Russian gives three (1 and 21,
/// 2 to 4 and 22, 5 to 20 and 25), English may give two (1, other), a text of one form is always that.
std::string counted(std::string_view text, std::int64_t count);
/// As `counted`, with the count at "{0}" written as given, such as "+20" for points won.
std::string counted(std::string_view text, std::int64_t count, std::string_view written);

}  // namespace skyrend
