/*
 * Splits a system locale name into a supported language and a country, and maps languages back to
 * their codes.
 */
#include "platform/locale.h"

#include <algorithm>
#include <array>

namespace skyrend::platform {
namespace {

// The order must match the values of `Language`, since an index here is cast to one and back.
constexpr std::array<std::string_view, 5> kCodes{"en", "zh", "ja", "ko", "ru"};

bool isCountry(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool writesTraditionalChinese(std::string_view variant) {
    return variant == "TW" || variant == "HK" || variant == "MO" || variant.starts_with("Hant");
}

}  // namespace

// "ja_JP.UTF-8" loses its encoding and splits into "ja" and "JP". An unknown language keeps the
// default of `Locale` but still sets the country.
Locale Locale::parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const auto split = name.find_first_of("_-");
    const auto variant = split == std::string_view::npos ? std::string_view{} : name.substr(split + 1);

    Locale locale;
    if (isCountry(variant)) locale.country = variant;
    const auto* code = std::ranges::find(kCodes, name.substr(0, split));
    if (code != kCodes.end()) locale.language = static_cast<Language>(code - kCodes.begin());
    // "zh_TW" ends up as English with the country TW; "zh-Hant-TW" does too, but without a
    // country, as "Hant-TW" is not two capitals.
    if (locale.language == Language::chinese && writesTraditionalChinese(variant)) {
        locale.language = Language::english;
    }
    return locale;
}

std::string_view languageCode(Language language) {
    return kCodes.at(static_cast<std::size_t>(language));
}

}  // namespace skyrend::platform
