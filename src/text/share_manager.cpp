#include "text/share_manager.h"

#include "engine/engine.h"
#include "platform/config.h"
#include "text/localization_manager.h"
#include "text/native_share.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// The settings may give the messages words of their own, which are shared as they stand. Left at the
// game's own words, they are said in the player's language.
bool keepsTheGamesWords(const platform::Config& config, std::string platform::Config::*message) {
    return config.*message == platform::Config{}.*message;
}

std::string invitation(const platform::Config& config) {
    return keepsTheGamesWords(config, &platform::Config::shareMessageMainMenu) ? Texts::shareInviteString
                                                                               : config.shareMessageMainMenu;
}

std::string scoreMessage(const platform::Config& config, int score) {
    if (keepsTheGamesWords(config, &platform::Config::shareMessageGameOver)) {
        return fillIn(Texts::shareScoreString, {std::to_string(score), invitation(config)});
    }
    return config.shareMessageGameOver + std::to_string(score) + "! " + invitation(config);
}

}  // namespace

void ShareManager::share(const std::string& menu, int score) {
    const platform::Config& config = engine().services().config;
    NativeShare native(engine());
    if (menu == "menu") {
        native.ShareScreenshotWithText(invitation(config));
    } else if (menu == "gameover") {
        native.ShareScreenshotWithText(scoreMessage(config, score));
    }
}

}  // namespace skyrend
