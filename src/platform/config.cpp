/*
 * Reads the settings file into a Config through a table that ties each key to a member. Fields
 * start at their defaults, so an absent key keeps its default, while an unknown key or a value of
 * the wrong type stops the load. Checks and derived values follow once all keys are in. Errors
 * raised on the way name the setting, and load() puts the file in front.
 */
#include "platform/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "platform/json_file.h"

namespace skyrend::platform {
namespace {

using Json = nlohmann::ordered_json;
using Field = std::variant<std::string Config::*, bool Config::*>;

// The type of the member pointer also decides which assign() checks the value. A new text or
// switch needs just an entry here; a field of another type needs a further alternative in Field
// and its own assign().
const std::map<std::string_view, Field> kFields{
    {"serverBaseUrl", &Config::serverBaseUrl},
    {"connectivityProbeUrl", &Config::connectivityProbeUrl},
    {"certificateAuthorityFile", &Config::certificateAuthorityFile},
    {"playerName", &Config::playerName},
    {"advertising", &Config::advertising},
    {"RewardedadUnitId", &Config::RewardedadUnitId},
    {"adRequestKeyword", &Config::adRequestKeyword},
    {"supportMailAddress", &Config::supportMailAddress},
    {"androidAppStoreUrl", &Config::androidAppStoreUrl},
    {"crossPromotionUrl", &Config::crossPromotionUrl},
    {"tosUrl", &Config::tosUrl},
    {"ppUrl", &Config::ppUrl},
    {"shareMessageMainMenu", &Config::shareMessageMainMenu},
    {"shareMessageGameOver", &Config::shareMessageGameOver},
    {"googlePlayLeaderboardID", &Config::googlePlayLeaderboardID},
    {"googlePlayLeaderboardIDMulti", &Config::googlePlayLeaderboardIDMulti},
    {"googlePlayLeaderboardIDSurvival", &Config::googlePlayLeaderboardIDSurvival},
    {"googlePlayLeaderboardIDTimeAttack", &Config::googlePlayLeaderboardIDTimeAttack},
    {"googlePlayLeaderboardIDDuels", &Config::googlePlayLeaderboardIDDuels},
    {"googlePlayLeaderboardIDEvents", &Config::googlePlayLeaderboardIDEvents},
};

void assign(std::string& field, std::string_view key, const Json& value) {
    // Tested before get(), whose own type error is not a std::runtime_error and would slip past
    // the catch in load().
    if (!value.is_string()) throw std::runtime_error(fmt::format("\"{}\" must be a text in quotes", key));
    field = value.get<std::string>();
}

void assign(bool& field, std::string_view key, const Json& value) {
    if (!value.is_boolean()) throw std::runtime_error(fmt::format("\"{}\" must be true or false", key));
    field = value.get<bool>();
}

// The service refuses every post that carries any other name, so the player is told at once.
void checkPlayerName(const std::string& name) {
    // Counted in bytes, so a letter that takes two bytes in UTF-8 counts twice. An empty name
    // passes.
    constexpr std::size_t kLongestName = 128;
    const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
    if (name.size() > kLongestName || std::ranges::any_of(name, isControl)) {
        throw std::runtime_error(
            fmt::format("\"playerName\" must be one line of at most {} bytes", kLongestName));
    }
}

Config fromDocument(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("must hold one JSON object");
    Config config;
    for (const auto& item : document.items()) {
        const auto field = kFields.find(item.key());
        // dump() quotes and escapes the key, so a line break inside it cannot split the one-line
        // message.
        if (field == kFields.end()) throw std::runtime_error("unknown setting " + Json(item.key()).dump());
        std::visit([&](auto member) { assign(config.*member, item.key(), item.value()); }, field->second);
    }
    checkPlayerName(config.playerName);
    // A base that ends in "/api" becomes "/api/". An empty one must stay empty, or it would no
    // longer mean the built-in server.
    if (!config.serverBaseUrl.empty() && !config.serverBaseUrl.ends_with('/')) config.serverBaseUrl += '/';
    // Comes after the slash is added, so the probe gets the finished address; if both are empty,
    // it stays empty.
    if (config.connectivityProbeUrl.empty()) config.connectivityProbeUrl = config.serverBaseUrl;
    // Opened only to see that it can be read, so a wrong path is reported at load and not at the
    // first request.
    if (!config.certificateAuthorityFile.empty() && !std::ifstream(config.certificateAuthorityFile)) {
        throw std::runtime_error("cannot read the certificate " +
                                 Json(config.certificateAuthorityFile).dump());
    }
    return config;
}

}  // namespace

Config Config::load(const std::filesystem::path& file) {
    const Json document = readJsonFile(file);
    try {
        return fromDocument(document);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace skyrend::platform
