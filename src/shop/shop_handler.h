#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "shop/shop_item.h"

namespace skyrend {

/// The catalogue of planes and the record of which one is flown.
class ShopHandler : public Component {
public:
    using Items = std::vector<Handle<ShopItem>>;

    static inline Handle<ShopHandler> instance;

    Items allItems;      ///< by `planeId`
    Items shopItems;     ///< the hangar row; the first is the default plane
    Items specialItems;  ///< the special tab, in page order

    Handle<ShopItem> shopItemToUse;
    Handle<ShopItem> newShopItemToUse;  ///< the plane lent while a plane switch lasts
    Handle<ShopItem> selectedItem;      ///< centred in the hangar
    Handle<ShopItemProperties> selectedItemProperties;

    /// Empty when no plane has that name, or that number.
    Handle<ShopItem> itemNamed(std::string_view name) const;
    Handle<ShopItem> itemWithId(int planeId) const;

    int flownPlaneId() const { return shopItemToUse->properties().planeId; }

    void GetShopItemToUseFromPlayerPrefs();
    /// Stores the choice, and dresses the player's plane, if there is one, and the sky.
    void SetShopItemToUse(const Handle<ShopItem>& shopItem);

    /// Open and close the hangar.
    static void Activate();
    static void Deactivate();

private:
    void onCreate() override;
};

}  // namespace skyrend
