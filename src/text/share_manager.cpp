#include "text/share_manager.h"

#include "engine/engine.h"
#include "platform/config.h"
#include "text/native_share.h"

namespace skyrend {

void ShareManager::share(const std::string& menu, int score) {
    const platform::Config& config = engine().services().config;
    NativeShare native(engine());
    if (menu == "menu") {
        native.ShareScreenshotWithText(config.shareMessageMainMenu);
    } else if (menu == "gameover") {
        native.ShareScreenshotWithText(config.shareMessageGameOver + std::to_string(score) + "! " +
                                       config.shareMessageMainMenu);
    }
}

}  // namespace skyrend
