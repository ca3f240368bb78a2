/*
 * Turns the plane data into the shop's catalogue. Each entry becomes a ShopItem record in an
 * inactive container, and buildCatalogue sorts the handles into lists: all planes, those of the
 * hangar row, those with a page of their own, and those that may be lent for a trial. Faulty data
 * is reported through fail() on the node concerned.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "engine/engine.h"
#include "scene/flight/flight_scene.h"
#include "shop/shop_handler.h"
#include "shop/trial_plane.h"

namespace skyrend {
namespace {

constexpr int kLastLevel = 100;

constexpr std::array<std::pair<std::string_view, SpecialPower>, 7> kPowers{{
    {"shield", SpecialPower::shield},
    {"flares", SpecialPower::flares},
    {"shooter", SpecialPower::shooter},
    {"booster", SpecialPower::booster},
    {"shockwave", SpecialPower::shockwave},
    {"laser", SpecialPower::laser},
    {"invisibility", SpecialPower::invisibility},
}};

// Names must match exactly; an unknown one ends in fail().
SpecialPower readPower(const DataNode& node) {
    for (const auto& [name, power] : kPowers) {
        if (name == node.text()) return power;
    }
    node.fail("there is no such power");
}

void readLooks(ShopItem& item, const Engine& engine) {
    const DataNode layouts = engine.data("plane_layouts");
    const DataNode parts = engine.data("plane_parts");
    // A plane without a layout keeps the default one, and parts are then looked up for whatever
    // that shows. Names with no entry among the parts are skipped without an error.
    if (layouts.has(item.name())) item.layout = PlaneLayout::read(layouts[item.name()]);
    for (const std::string& name : item.layout.shown) {
        // The front shield is a power, not a piece of the airframe.
        if (parts.has(name) && name != kBatwingShieldName) item.parts.push_back(PlanePart::read(parts[name]));
    }
}

ShopItem& addItem(Object& container, const DataNode& entry, int planeId) {
    Object& plane = container.addChild(entry["name"].text());
    plane.add<ShopItemProperties>(planeId, PlaneStats::read(entry));
    auto& item = plane.add<ShopItem>();
    // A plane has either a page or a level at which it unlocks. If both are given, the page wins
    // and the level is not read.
    if (entry.has("page")) {
        item.vipPage = entry["page"].integer();
    } else {
        item.unlocksAtLevel = entry["level"].integer(1, kLastLevel);
    }
    if (entry.has("power")) item.power = readPower(entry["power"]);
    readLooks(item, container.engine());
    return item;
}

// After sorting, the pages must count 1, 2, 3 and so on. A gap such as 1, 3 fails at the second
// item, and a duplicate such as 1, 2, 2 fails at the third, where 3 is expected.
void sortPages(ShopHandler::Items& items, const DataNode& list) {
    std::ranges::sort(items, {}, [](const Handle<ShopItem>& item) { return item->vipPage; });
    int page = 0;
    for (const Handle<ShopItem>& item : items) {
        if (item->vipPage != ++page) list.fail("the pages must run from 1 without a gap");
    }
}

}  // namespace

ShopHandler& buildCatalogue(Engine& engine) {
    Object& catalogue = engine.world().addChild("Catalogue");
    auto& shop = catalogue.add<ShopHandler>();
    Object& container = catalogue.addChild("ShopItemContainer");
    container.setActive(false);  // mere records, which need no frames

    const DataNode list = engine.data("planes")["planes"];
    for (const DataNode& entry : list.items()) {
        // Looks only at the planes added so far, so it has to run before this one joins the list.
        if (shop.itemNamed(entry["name"].text())) entry["name"].fail("another plane has this name");
        // The id is the plane's index in allItems, starting at 0. Reordering the entries in the
        // data changes the ids.
        ShopItem& item = addItem(container, entry, static_cast<int>(shop.allItems.size()));
        shop.allItems.emplace_back(item);
        (item.vipPage == 0 ? shop.shopItems : shop.specialItems).emplace_back(item);
    }
    // Guards the call of front() below, which needs at least one plane.
    if (shop.shopItems.empty()) list.fail("the hangar row needs a plane");
    // Comes before the trial list is filled, so that list follows the order of the pages too.
    sortPages(shop.specialItems, list);

    // A plane whose power sits on a button would be no gift without it.
    auto& trial = catalogue.add<TrialPlane>();
    trial.defaultItem = shop.shopItems.front();
    for (const Handle<ShopItem>& item : shop.specialItems) {
        if (item->power == SpecialPower::none || item->power == SpecialPower::shooter) {
            trial.trailShopItems.push_back(item);
        }
    }
    return shop;
}

}  // namespace skyrend
