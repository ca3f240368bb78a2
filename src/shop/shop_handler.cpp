/*
 * Finds planes in the catalogue and keeps the flown one in the preferences by name. At creation
 * the stored name is turned back into a plane, while the hangar's selection starts at the first of
 * the row. A new choice is stored first and then worn by the player's plane, if one exists.
 */
#include "shop/shop_handler.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "flow/camera_follow.h"
#include "flow/gui_manager.h"
#include "flow/preference_keys.h"
#include "platform/preferences.h"
#include "playfield/plane_properties.h"
#include "shop/shop_gui.h"

namespace skyrend {

void ShopHandler::onCreate() {
    instance = this;
    GetShopItemToUseFromPlayerPrefs();
    // `front` needs at least one plane in the row, so `shopItems` must be filled before creation.
    selectedItem = shopItems.front();
    selectedItemProperties = selectedItem->properties();
}

Handle<ShopItem> ShopHandler::itemNamed(std::string_view name) const {
    const auto item = std::ranges::find(allItems, name, [](const auto& each) { return each->name(); });
    return item == allItems.end() ? nullptr : *item;
}

Handle<ShopItem> ShopHandler::itemWithId(int planeId) const {
    // A negative number also compares as less than the size, so it needs its own test.
    return planeId >= 0 && std::cmp_less(planeId, allItems.size()) ? allItems[planeId] : nullptr;
}

void ShopHandler::GetShopItemToUseFromPlayerPrefs() {
    const Handle<ShopItem> stored = itemNamed(engine().preferences().getString(keys::kShopItemToUse));
    // A first start, or a stored name that the catalogue lacks, gives the default plane.
    shopItemToUse = stored ? stored : shopItems.front();
}

void ShopHandler::SetShopItemToUse(const Handle<ShopItem>& shopItem) {
    shopItemToUse = shopItem;
    engine().preferences().setString(keys::kShopItemToUse, shopItem->name());
    if (!PlaneProperties::instance) return;
    PlaneProperties::instance->wear(shopItem);
    CameraFollow::instance->changeBackground();
}

void ShopHandler::Activate() {
    GUIManager::instance->shopGUI->setActive(true);
}

void ShopHandler::Deactivate() {
    GUIManager::instance->shopGUI->setActive(false);
}

}  // namespace skyrend
