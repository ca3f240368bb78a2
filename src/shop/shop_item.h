#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "playfield/plane_layout.h"
#include "shop/shop_item_properties.h"
#include "shop/special_power.h"

namespace skyrend {

/// One plane of the catalogue. The name of its object is its identity everywhere.
class ShopItem : public Component {
public:
    int unlocksAtLevel = 1;
    int vipPage = 0;  ///< its 1-based page in the special tab; 0 for a plane of the hangar row
    SpecialPower power = SpecialPower::none;
    PlaneLayout layout;
    std::vector<PlanePart> parts;  ///< what belongs to its picture wherever that is shown

    const std::string& name() const { return object().name; }
    ShopItemProperties& properties() const { return *object().get<ShopItemProperties>(); }
};

}  // namespace skyrend
