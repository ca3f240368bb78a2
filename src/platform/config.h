#pragma once

#include <filesystem>
#include <string>

namespace skyrend::platform {

/// What the settings file can change. Each field has the name of its key.
struct Config {
    std::string serverBaseUrl;         ///< ends in "/"; empty means the built-in server
    std::string connectivityProbeUrl;  ///< fetched to learn whether the network is up; empty asks the server
    std::string certificateAuthorityFile;  ///< trusted for HTTPS beside the system's authorities
    std::string playerName;                ///< the name that the games service signs in with
    bool advertising = true;
    std::string RewardedadUnitId = "rewarded";
    std::string adRequestKeyword = "arcade";

    std::string supportMailAddress;
    std::string androidAppStoreUrl;  ///< the game's store page
    std::string crossPromotionUrl;   ///< the store page of the maker's other games
    std::string tosUrl;
    std::string ppUrl;
    std::string shareMessageMainMenu = "Can you outfly the missiles? Play Skyrend!";
    std::string shareMessageGameOver = "My score in Skyrend: ";

    std::string googlePlayLeaderboardID = "career";
    std::string googlePlayLeaderboardIDMulti = "multiplayer";
    std::string googlePlayLeaderboardIDSurvival = "survival";
    std::string googlePlayLeaderboardIDTimeAttack = "timeattack";
    std::string googlePlayLeaderboardIDDuels = "duels";
    std::string googlePlayLeaderboardIDEvents = "events";

    /// Throws std::runtime_error with one line that names the file and what is wrong in it.
    static Config load(const std::filesystem::path& file);
};

}  // namespace skyrend::platform
