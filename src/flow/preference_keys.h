#pragma once

#include <string_view>

/// The keys of the preference store. Players' saves depend on the exact spellings.
namespace skyrend::keys {

inline constexpr std::string_view kSave = "save";
inline constexpr std::string_view kUnreadableSave = "save.unreadable";  ///< followed by a number
/// An award claimed on a board whose answer never came, as the service listed it; followed by the board.
inline constexpr std::string_view kUnansweredAward = "unansweredAward.";

// Records: integers.
inline constexpr std::string_view kHighScore = "HIGHSCORE";
inline constexpr std::string_view kHighScoreSurvival = "HIGHSCORES";
inline constexpr std::string_view kHighScoreTimeAttack = "HIGHSCORETA";
inline constexpr std::string_view kBestTime = "BESTTIMETA";
inline constexpr std::string_view kCoins = "SPECIALPOINTS";
inline constexpr std::string_view kNumberOfGames = "NUMBEROFGAMES";
inline constexpr std::string_view kLifetimeScore = "LIFETIMESCORE";

// Powers: the flares owned, and the seconds of shield, booster and guns.
inline constexpr std::string_view kFlareCount = "fcount";
inline constexpr std::string_view kShieldSeconds = "scount";
inline constexpr std::string_view kBoosterSeconds = "bcount";
inline constexpr std::string_view kGunSeconds = "acount";

// Career: the level is an integer, the switches are "true" or "false".
inline constexpr std::string_view kPlayerLevel = "PlayerLevel";
inline constexpr std::string_view kFreePlay = "freePlay";
inline constexpr std::string_view kFlaresBought = "FlaresBought";
inline constexpr std::string_view kShieldBought = "ShieldBought";
inline constexpr std::string_view kBoosterBought = "BoosterBought";
inline constexpr std::string_view kAmmoBought = "AmmoBought";
inline constexpr std::string_view kTutorialShown = "TUTORIALSHOWN";

// Hangar.
inline constexpr std::string_view kShopItemToUse = "SHOPITEMTOUSE";
inline constexpr std::string_view kFlareMultiplier = "fmultiplier";
inline constexpr std::string_view kShieldMultiplier = "smultiplier";
inline constexpr std::string_view kBoosterMultiplier = "bmultiplier";
inline constexpr std::string_view kAmmoMultiplier = "amultiplier";
inline constexpr std::string_view kShieldIndex = "shieldIndex";
inline constexpr std::string_view kBoosterIndex = "boosterIndex";
inline constexpr std::string_view kAmmoIndex = "ammoIndex";

// Options.
inline constexpr std::string_view kSoundStatus = "SoundStatus";  ///< "true" or "false"
inline constexpr std::string_view kControllerIndex = "controllerIndex";

}  // namespace skyrend::keys
