/*
 * Loads the text table of one language and composes texts by that language's rules. fill sets the
 * language and writes the static fields, through tables that pair each key of the file with its
 * field. The other functions read that shared state, so fill has to come before them, and a new
 * call changes what they return. counted picks the form that suits a number and hands it to fillIn
 * for the value; inOwnUnits builds on fillIn and phrase in the same way.
 */
#include "text/localization_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/data_file.h"
#include "platform/log.h"

namespace skyrend {
namespace {

/// Indexed by platform::Language.
using PerLanguage = std::array<std::string_view, 5>;

// The order in these three lists has to follow platform::Language, whose value is the index. An
// entry left out would compile and give an empty string.
constexpr PerLanguage kLanguageNames{"English", "ChineseSimplified", "Japanese", "Korean", "Russian"};
constexpr PerLanguage TitleImageLocalisedList{"logos/title-en", "logos/title-zh", "logos/title-ja",
                                              "logos/title-ko", "logos/title-ru"};
constexpr PerLanguage darkModeTitleImgLocalisedList{"logos/title-en-dark", "logos/title-zh-dark",
                                                    "logos/title-ja-dark", "logos/title-ko-dark",
                                                    "logos/title-ru-dark"};

struct Text {
    std::string_view key;
    std::string* field;
};

// The key list that declares the fields in the header is expanded again here, so one new line
// there adds both the field and its required key in the file.
constexpr Text kTexts[] = {
#define SKYREND_TEXT(key) {#key, &LocalizationManager::key},
#include "text/text_keys.def"
#undef SKYREND_TEXT
};

struct TextList {
    std::string_view key;
    std::vector<std::string>* field;
    std::size_t size;
};

// The file has to match these sizes exactly. The four tutorial lists share one size, so a page
// number fits each of them.
constexpr std::size_t kTipCount = 27;
constexpr std::size_t kChristmasTipCount = 3;
constexpr std::size_t kTutorialPageCount = 9;

constexpr TextList kLists[] = {
    {"tips", &LocalizationManager::tips, kTipCount},
    {"christmasTips", &LocalizationManager::christmasTips, kChristmasTipCount},
    {"headerStringData", &LocalizationManager::headerStringData, kTutorialPageCount},
    {"info1StringData", &LocalizationManager::info1StringData, kTutorialPageCount},
    {"info2StringData", &LocalizationManager::info2StringData, kTutorialPageCount},
    {"flareInfoStringData", &LocalizationManager::flareInfoStringData, kTutorialPageCount},
};

std::string_view entryFor(const PerLanguage& list, platform::Language language) {
    return list.at(static_cast<std::size_t>(language));
}

void readList(const TextList& list, DataNode node) {
    if (node.size() != list.size) node.fail(fmt::format("expected {} texts", list.size));
    // Emptied first, so that a second fill replaces the entries instead of adding to them.
    list.field->clear();
    for (const DataNode item : node.items()) list.field->push_back(item.text());
}

/// Optional: the planes that the language names in its own words.
constexpr std::string_view kPlaneNamesKey = "planeNames";

void readPlaneNames(const DataNode& file) {
    // Cleared even when the file has no names, or those of the previous language would stay.
    LocalizationManager::planeNames.clear();
    if (!file.has(kPlaneNamesKey)) return;
    for (const auto& [plane, name] : file[kPlaneNamesKey].entries()) {
        LocalizationManager::planeNames.emplace(plane, name.text());
    }
}

// Has to run after the known keys have been read, as the comparison of sizes relies on their
// presence. The search by key is needed only to name the stranger.
void rejectUnknownKeys(DataNode file) {
    // Every known key has been found, so only a longer file can hold a stranger.
    const std::size_t optional = file.has(kPlaneNamesKey) ? 1 : 0;
    if (file.size() == std::size(kTexts) + std::size(kLists) + optional) return;
    for (const auto& [key, node] : file.entries()) {
        const bool known = std::ranges::count(kTexts, key, &Text::key) > 0 ||
                           std::ranges::count(kLists, key, &TextList::key) > 0 || key == kPlaneNamesKey;
        if (!known) node.fail("the game has no such text");
    }
}

/// Which of a text's forms goes with a count in the table's language.
std::size_t formOf(std::int64_t count) {
    // The magnitude decides the form, so -1 goes with 1. Taking it in unsigned arithmetic also
    // covers the most negative number, which a signed negation could not.
    const std::uint64_t n =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    switch (LocalizationManager::language) {
        case platform::Language::russian:
            // The last digit decides, except for the teens: 21 gives form 0 and 22 form 1, while
            // 11, 12 and 112 all give form 2, as 5 does.
            if (n % 10 == 1 && n % 100 != 11) return 0;
            if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
            return 2;
        case platform::Language::english: return n == 1 ? 0 : 1;
        // The remaining languages use one form for every number.
        default: return 0;
    }
}

}  // namespace

// Works through the text once, moving each stretch before a brace and then the place itself to the
// result. Inserted values are not scanned again: "{0} of {1}" with "3" and "{0}" gives "3 of {0}".
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        filled += text.substr(0, open);
        if (open == std::string_view::npos) break;
        // A brace that is not closed has no place to fill, so the rest is copied as it stands.
        if (close == std::string_view::npos) {
            filled += text.substr(open);
            break;
        }
        const std::string_view place = text.substr(open + 1, close - open - 1);
        // Two digits at most also keep the conversion below from overflowing.
        const bool isIndex = !place.empty() && place.size() <= 2 &&
                             std::ranges::all_of(place, [](char c) { return c >= '0' && c <= '9'; });
        // The number of values serves as the mark for "not an index": it is out of range, so the
        // next line copies the place with its braces.
        const std::size_t index = isIndex ? std::stoul(std::string(place)) : values.size();
        filled += index < values.size() ? *(values.begin() + index) : text.substr(open, close - open + 1);
        text.remove_prefix(close + 1);
    }
    return filled;
}

std::string figure(std::int64_t amount) {
    if (amount >= 0) return std::to_string(amount);
    // In unsigned arithmetic, so that the most negative number has a magnitude too.
    const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(amount);
    return std::string(kMinusSign) + std::to_string(magnitude);
}

std::string counted(std::string_view text, std::int64_t count) {
    return counted(text, count, std::to_string(count));
}

std::string counted(std::string_view text, std::int64_t count, std::string_view written) {
    // Each turn skips one form. For 5 in English, "{0} coin|{0} coins" starts with form 1, finds
    // the bar at 8 and moves the start to 9. A text with too few forms runs out of bars and ends
    // on its last one.
    std::size_t form = formOf(count);
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); form > 0 && bar != std::string_view::npos;
         bar = text.find('|', start), --form) {
        start = bar + 1;
    }
    // With no further bar the length is far too large, and substr cuts it at the end of the text.
    const std::string_view chosen = text.substr(start, text.find('|', start) - start);
    return fillIn(chosen, {written});
}

void LocalizationManager::fill(const std::filesystem::path& assetFolder, platform::Language chosen) {
    language = chosen;
    platform::log(fmt::format("This system is in {}", entryFor(kLanguageNames, language)));

    const auto fileName = fmt::format("{}.json", platform::languageCode(language));
    const DataNode file = DataNode::load(assetFolder / "data" / "texts" / fileName);
    for (const Text& text : kTexts) *text.field = file[text.key].text();
    for (const TextList& list : kLists) readList(list, file[list.key]);
    readPlaneNames(file);
    rejectUnknownKeys(file);
}

// The result is a view and owns nothing: it points into planeNames, which the next fill clears, or
// to the caller's own characters when the plane has no entry.
std::string_view LocalizationManager::planeName(std::string_view catalogueName) {
    const auto named = planeNames.find(catalogueName);
    return named == planeNames.end() ? catalogueName : std::string_view(named->second);
}

std::string LocalizationManager::titlePicture(bool dark) {
    return std::string(entryFor(dark ? darkModeTitleImgLocalisedList : TitleImageLocalisedList, language));
}

// The last byte tells whether a caption is in the language's own script, since UTF-8 uses bytes
// from 0x80 up only outside ASCII. In a Japanese table "タイム" with the unit "秒" becomes "タイム（秒）",
// but a caption left as "TIME" gives "TIME · 秒".
std::string LocalizationManager::joined(std::string_view caption, Joint joint, std::string_view figure) {
    // A caption that these languages keep in English keeps its English marks too.
    const bool written = !caption.empty() && static_cast<unsigned char>(caption.back()) >= 0x80;
    const bool japanese = written && language == platform::Language::japanese;
    const bool chinese = written && language == platform::Language::chinese;
    std::string_view between;
    switch (joint) {
        case Joint::colon: between = japanese || chinese ? "：" : ": "; break;
        case Joint::spacedColon: between = japanese || chinese ? "：" : written ? ": " : " : "; break;
        case Joint::unit:
            // Brackets also need a mark after the figure, which the shared return at the end
            // cannot add, so these cases return at once.
            if (japanese || chinese) return fmt::format("{}（{}）", caption, figure);
            if (written && language == platform::Language::korean)
                return fmt::format("{}({})", caption, figure);
            // Russian gives a heading its unit after a comma, as tables and charts do.
            between = written && language == platform::Language::russian ? ", " : " · ";
            break;
    }
    return fmt::format("{}{}{}", caption, between, figure);
}

namespace {

// Korean is not among these: it puts blanks between words, although withUnit sets its figure and
// unit together.
bool writesWithoutBlanks() {
    return LocalizationManager::language == platform::Language::japanese ||
           LocalizationManager::language == platform::Language::chinese;
}

}  // namespace

// The result brings its own leading blank where the language wants one, so a caller appends it
// directly.
std::string LocalizationManager::bracketed(std::string_view words) {
    if (writesWithoutBlanks()) return fmt::format("（{}）", words);
    // Russian keeps a bracket on the line of the word it belongs to.
    return fmt::format("{}({})", language == platform::Language::russian ? "\u00A0" : " ", words);
}

std::string LocalizationManager::withUnit(std::string_view figure, std::string_view unit) {
    // Chinese sets a blank between a figure and the characters after it, as its texts do: "25 秒".
    const bool runsOn = language == platform::Language::japanese || language == platform::Language::korean;
    return fmt::format("{}{}{}", figure, runsOn ? "" : "\u00A0", unit);
}

std::string LocalizationManager::phrase(std::string_view first, std::string_view second) {
    return fmt::format("{}{}{}", first, writesWithoutBlanks() ? "" : " ", second);
}

std::string LocalizationManager::onOneLine(std::string_view text) {
    // U+200B has no width, but a line may break at it. Without it the two phrases would run
    // together with no mark of where they met.
    const std::string_view between = writesWithoutBlanks() ? "\u200B" : " ";
    std::string line;
    // Going byte by byte is sound in UTF-8, where a line break never occurs inside a longer
    // character.
    for (const char c : text) {
        if (c == '\n') {
            line += between;
        } else {
            line += c;
        }
    }
    return line;
}

namespace {

/// The figure and the unit of each part of a time left written as "4d 12h 5m": days, hours and minutes
/// in this order, each at most once, one blank between them; a figure loses the zeros that pad it.
/// Empty for a text of any other form.
std::vector<std::pair<std::string_view, char>> partsOfTimeLeft(std::string_view text) {
    constexpr std::string_view kUnits = "dhm";
    // The figures are views into the given text, which has to outlive the list.
    std::vector<std::pair<std::string_view, char>> parts;
    std::size_t nextUnit = 0;
    while (true) {
        // No digits means that a figure is missing, and digits up to the end that its unit is.
        const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits == 0 || digits == text.size()) return {};
        // The search starts after the last unit found, which enforces the order and rules out
        // repeats: in "5m 3h" the h is sought from position 3 and not found.
        const std::size_t unit = kUnits.find(text[digits], nextUnit);
        if (unit == std::string_view::npos) return {};
        // Stops before the last digit, so that "05m" gives 5 and "00m" still gives 0.
        const std::size_t padding = std::min(text.find_first_not_of('0'), digits - 1);
        parts.emplace_back(text.substr(padding, digits - padding), kUnits[unit]);
        nextUnit = unit + 1;
        text.remove_prefix(digits + 1);
        if (text.empty()) return parts;
        if (text.front() != ' ') return {};
        // A blank at the very end leaves nothing to read, and the check for digits in the next
        // turn refuses it.
        text.remove_prefix(1);
    }
}

}  // namespace

std::string LocalizationManager::inOwnUnits(std::string_view timeLeft) {
    const auto parts = partsOfTimeLeft(timeLeft);
    // An empty list marks a form that was not recognised, and the text goes back unchanged.
    if (parts.empty() || language == platform::Language::english) return std::string(timeLeft);
    std::string written;
    // Each figure goes into the text of its unit, and phrase joins the parts: "4d 12h" has two,
    // which come out as "4日12時間" in Japanese. The first part is taken alone, or the line would
    // begin with a blank in languages that use one.
    for (const auto& [figure, unit] : parts) {
        const std::string& units = unit == 'd' ? dayUnitString : unit == 'h' ? hourString : minString;
        const std::string part = fillIn(units, {figure});
        written = written.empty() ? part : phrase(written, part);
    }
    return written;
}

}  // namespace skyrend
