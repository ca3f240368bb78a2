#include "scene/game_scenes.h"

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "flow/load_scene.h"
#include "flow/save_manager.h"
#include "scene/main_scene.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

void buildSplash(Engine& engine) {
    Object& splash = ui::screen(engine.interface(), "Splash");
    ui::backdrop(splash, theme::page());
    ui::panel(splash, "logo", ui::centre(0, 40, 320, 128),
              {{.picture = LocalizationManager::titlePicture(false)},
               {.picture = LocalizationManager::titlePicture(true)}});
    splash.add<loadScene>(buildMainScene);
    splash.setActive(true);
}

}  // namespace

void startGame(Engine& engine) {
    LocalizationManager::fill(engine.services().assetFolder, engine.services().locale.language);
    // Made ahead of the splash, which takes its look from the record.
    engine.lasting().instantiate([](Object& owner) { owner.add<SaveManager>(); });
    engine.loadScene(buildSplash);
}

}  // namespace skyrend
