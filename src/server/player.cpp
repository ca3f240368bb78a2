#include "server/player.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <optional>
#include <utility>

namespace skyrend::server {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kBlackFlag = 0x1F3F4;

/// Invisible formatting, by the first and last character of each range.
constexpr std::array<std::pair<char32_t, char32_t>, 16> kHidden{{
    {0x00, 0x1F},        // C0 controls
    {0x7F, 0x9F},        // delete and the C1 controls
    {0xAD, 0xAD},        // soft hyphen
    {0x061C, 0x061C},    // Arabic letter mark
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner and joiner; left-to-right and right-to-left marks
    {0x202A, 0x202E},    // embeddings and overrides
    {0x2060, 0x2064},    // word joiner and invisible operators
    {0x2066, 0x2069},    // isolates
    {0x206A, 0x206F},    // deprecated format characters
    {0xFEFF, 0xFEFF},    // byte-order mark
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical format controls
    {0xE0001, 0xE0001},  // language tag
    {0xE0020, 0xE007F},  // tags
}};

bool isHidden(char32_t code) {
    return std::any_of(kHidden.begin(), kHidden.end(),
                       [code](const auto& range) { return code >= range.first && code <= range.second; });
}

bool isPictograph(char32_t code) {
    return (code >= 0x2600 && code <= 0x27BF) || (code >= 0x2B00 && code <= 0x2BFF) ||
           (code >= 0x1F000 && code <= 0x1FAFF) || code == 0xFE0F;
}

bool isTag(char32_t code) {
    return code >= 0xE0020 && code <= 0xE007F;
}

/// One character of UTF-8 text, and its bytes.
struct Character {
    std::string_view bytes;
    std::optional<char32_t> code;  ///< none where the bytes are not UTF-8
};

Character characterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {text.substr(at, 1), lead};
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 1 || length > 4 || at + length > text.size()) return {text.substr(at, 1), {}};
    char32_t code = lead & (0x7FU >> length);
    for (const unsigned char byte : text.substr(at + 1, length - 1)) {
        if (std::countl_one(byte) != 1) return {text.substr(at, 1), {}};
        code = code << 6U | (byte & 0x3FU);
    }
    return {text.substr(at, length), code};
}

}  // namespace

std::string shownName(std::string_view name) {
    std::string shown;
    std::optional<char32_t> previous;  // the last character kept
    for (std::size_t at = 0; at < name.size();) {
        const Character character = characterAt(name, at);
        at += character.bytes.size();
        bool keep = !character.code || !isHidden(*character.code);
        if (character.code == kZeroWidthJoiner && at < name.size()) {
            const std::optional<char32_t> next = characterAt(name, at).code;
            keep = previous && isPictograph(*previous) && next && isPictograph(*next);
        } else if (character.code && isTag(*character.code)) {
            keep = previous && (*previous == kBlackFlag || isTag(*previous));
        }
        if (!keep) continue;
        shown += character.bytes;
        previous = character.code;
    }
    return shown;
}

std::string Player::publicName() const {
    return name == id ? maskedId(id) : name;
}

std::string maskedId(std::string_view id) {
    constexpr std::size_t kKeptAtEachEnd = 2;
    constexpr std::size_t kShortestPartlyShown = 10;
    std::string masked(id.size(), '*');
    if (id.size() < kShortestPartlyShown) return masked;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool atAnEnd = i < kKeptAtEachEnd || i >= id.size() - kKeptAtEachEnd;
        if (atAnEnd && std::isalnum(static_cast<unsigned char>(id[i]))) masked[i] = id[i];
    }
    return masked;
}

std::string countryCode(std::string_view text) {
    if (!isCountryCode(text)) return "--";
    std::string code;
    for (const unsigned char letter : text) code += static_cast<char>(std::toupper(letter));
    return code;
}

bool isCountryCode(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && std::all_of(text.begin(), text.end(), isLetter);
}

}  // namespace skyrend::server
