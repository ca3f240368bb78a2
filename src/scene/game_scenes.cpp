#include "scene/game_scenes.h"

#include "engine/engine.h"
#include "flow/save_manager.h"
#include "scene/splash/splash.h"
#include "text/localization_manager.h"

namespace skyrend {

void startGame(Engine& engine) {
    const platform::Services& services = engine.services();
    LocalizationManager::fill(services.assetFolder, services.locale.language);
    // Made ahead of the splash, which takes its look from the record.
    engine.lasting().instantiate([](Object& owner) { owner.add<SaveManager>(); });
    engine.loadScene(buildSplash);
}

}  // namespace skyrend
