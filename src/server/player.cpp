#include "server/player.h"

#include <algorithm>
#include <cctype>

namespace skyrend::server {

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
