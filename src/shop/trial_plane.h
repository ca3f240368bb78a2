#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shop/shop_item.h"

namespace skyrend {

/// The planes that are lent to the player.
class TrialPlane : public Component {
public:
    static inline Handle<TrialPlane> instance;

    Handle<ShopItem> defaultItem;                  ///< flown after a duel in a borrowed plane was cut short
    std::vector<Handle<ShopItem>> trailShopItems;  ///< what the plane switch draws from

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
