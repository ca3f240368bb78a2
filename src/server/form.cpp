/*
 * Decodes a URL-encoded form body into fields and gives checked access to them. Decoding does not
 * stop at a bad escape but records it in a flag, and the test for plain text is a separate call,
 * so the caller decides what to refuse. The accessors throw `BadField` for a short text that is
 * too long and for a number that does not parse or is out of range.
 */
#include "server/form.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace skyrend::server {
namespace {

constexpr std::size_t kMaxFieldBytes = 2048;
constexpr std::size_t kMaxShortTextBytes = 128;

/// Removes the text up to the first separator, and the separator, from `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    // Without a separator the whole text is taken, and "abc" would ask to remove 4 of 3
    // characters; the minimum prevents that.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

/// Sets `broken` where a '%' starts no escape of two hexadecimal digits, and keeps such a '%' as it is.
std::string unescape(std::string_view text, bool& broken) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // "%41" gives 'A'. "%4" at the end fails the length test, and in "%4g" the parser stops
        // after one digit, so both count as broken.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            broken = broken || text[i] == '%';
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

/// Removes the first character from `rest`; gives nothing if it is not well-formed UTF-8.
std::optional<char32_t> takeCharacter(std::string_view& rest) {
    // Indexed by length in bytes: the lowest code that needs that many. The bytes C0 80 decode to
    // 0, below 0x80, and are refused as overlong.
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(rest.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    // No leading ones mean ASCII, and 2 to 4 give the length. A single one marks a continuation
    // byte, which cannot start a character.
    if (ones == 1 || ones >= kLowestOfLength.size() || ones > rest.size()) return std::nullopt;

    const std::size_t length = std::max<std::size_t>(ones, 1);
    // The mask keeps the lead byte's share of the code. For C3 A9 it is 0x1F and leaves 3; the
    // loop then makes 3 << 6 | 0x29, which is 0xE9.
    char32_t code = lead & (0x7FU >> ones);
    for (const unsigned char byte : rest.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return std::nullopt;
        code = code << 6U | (byte & 0x3FU);
    }
    rest.remove_prefix(length);
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLowestOfLength[length] || code > 0x10FFFF || isSurrogate) return std::nullopt;
    return code;
}

}  // namespace

Form Form::decode(std::string_view body) {
    Fields fields;
    bool broken = false;
    while (!body.empty()) {
        // Splitting comes before unescaping, so "%26" in a value becomes '&' without ending the
        // field.
        std::string_view field = takeUntil(body, '&');
        // Only the first '=' separates: "a=b=c" gives the value "b=c", and "a" alone gives an
        // empty one.
        const std::string_view name = takeUntil(field, '=');
        if (!name.empty()) fields.emplace_back(unescape(name, broken), unescape(field, broken));
    }
    Form form(std::move(fields));
    form.wellEncoded_ = !broken;
    return form;
}

bool Form::holdsOnlyPlainText() const {
    return std::all_of(fields_.begin(), fields_.end(), [](const auto& field) {
        return isPlainText(field.first) && isPlainText(field.second);
    });
}

std::string_view Form::text(std::string_view name) const {
    const std::string* value = find(name);
    // An absent field reads the same as an empty one.
    if (!value) return {};
    if (value->size() > kMaxShortTextBytes) throw BadField(name);
    return *value;
}

int Form::number(std::string_view name, int lowest, int highest) const {
    // Empty text does not parse, so an absent number throws too.
    const auto value = parseInteger(text(name));
    if (!value || *value < lowest || *value > highest) throw BadField(name);
    return static_cast<int>(*value);
}

const std::string* Form::find(std::string_view name) const {
    // If a name comes twice, the first field counts.
    for (const auto& field : fields_) {
        if (field.first == name) return &field.second;
    }
    return nullptr;
}

bool isPlainText(std::string_view text) {
    if (text.size() > kMaxFieldBytes) return false;
    while (!text.empty()) {
        const auto code = takeCharacter(text);
        // Refuses the control characters on both sides of ASCII's printable range, line breaks and
        // tabs among them.
        if (!code || *code < 0x20 || (*code >= 0x7F && *code < 0xA0)) return false;
    }
    return true;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12a" stops at the 'a', and a leading space or '+'
    // fails at once. A value beyond 64 bits sets the error code.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace skyrend::server
