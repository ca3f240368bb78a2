/*
 * Places the camera over the plane twice a frame, and on request sets clouds, effects and sky from
 * one table row, chosen by the plane flown or by Christmas.
 */
#include "flow/camera_follow.h"

#include "engine/engine.h"
#include "flow/game_mode.h"
#include "flow/plane_controller.h"
#include "flow/save_manager.h"
#include "flow/sky_layers.h"
#include "shop/shop_handler.h"

namespace skyrend {

void CameraFollow::follow() {
    if (!PlaneController::instance) return;
    const Vec2 plane = PlaneController::instance->object().position;
    // On the lane x stays 0, so sideways flight does not move the view; a plane at y 10 puts the
    // camera at 16.
    object().position = isChristmas() ? Vec2{0, plane.y + kLaneLead} : plane;
    engine().camera().position = object().position;
}

void CameraFollow::changeBackground() {
    const ShopHandler& shop = *ShopHandler::instance;
    // A newly chosen item, when set, wins over the one in use.
    const ShopItem& flown = shop.newShopItemToUse ? *shop.newShopItemToUse : *shop.shopItemToUse;
    const bool christmas = isChristmas();
    const SkyRow& row = christmas ? skies_.christmas : skies_.of(flown.name());

    normalClouds->setActive(!christmas);
    christmasClouds->setActive(christmas);
    christmasLane->setActive(christmas);
    for (const auto& [name, effect] : effects) effect->setActive(name == row.effect);
    paint(row, savedState().darkMode && !christmas);
    // Must follow `paint`, which may have just set a gradient.
    if (christmas) sky->gradient.reset();
}

void CameraFollow::paint(const SkyRow& row, bool dark) {
    const std::size_t look = dark ? SkyRow::kDark : SkyRow::kLight;
    if (row.picture) {
        sky->picture = "skies/sky-" + std::to_string(row.picture->at(look));
        sky->pictureColor = row.color.at(look);
    } else {
        sky->picture.clear();
        engine().camera().background = row.color.at(look);
    }
    sky->gradient = dark || row.gradientInBothLooks ? std::optional(row.gradient.at(look)) : std::nullopt;
}

}  // namespace skyrend
