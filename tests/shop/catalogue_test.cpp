/*
 * Checks the catalogue of planes against what the game builds from it: the saved choice, the
 * pictures and skies, the attachments shown and the plane numbers. Choosing an item through
 * ShopHandler changes the look held by PlaneProperties, which the tests then read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "flow/camera_follow.h"
#include "flow/sky_table.h"
#include "playfield/plane_properties.h"
#include "shop/shop_handler.h"
#include "support/game_driver.h"

namespace skyrend::lab {
namespace {

TEST(Catalogue, ThePlaneChosenSurvivesARestartAndAnUnknownOneFallsBackToTheFirst) {
    GameDriver game{{.plane = "No such plane"}};
    EXPECT_EQ(ShopHandler::instance->shopItemToUse->name(), "Glider");

    ShopHandler::instance->SetShopItemToUse(ShopHandler::instance->itemNamed("Enterprise"));
    game.restart();
    // Both checks follow the restart, so the look must have been rebuilt from the saved choice and
    // not left over from the call above.
    EXPECT_EQ(PlaneProperties::instance->planeSprite->picture, "planes/enterprise");
    EXPECT_TRUE(CameraFollow::instance->effects.at("stars")->isShown());
}

TEST(Catalogue, EveryPlaneHasItsPictureItsSkyAndOnlyItsOwnAttachments) {
    GameDriver game;
    ShopHandler& shop = *ShopHandler::instance;
    const SkyTable skies = SkyTable::read(game.engine().data("skies"));
    const std::filesystem::path pictures = game.engine().services().assetFolder / "pictures";
    for (const Handle<ShopItem>& item : shop.allItems) {
        SCOPED_TRACE(item->name());
        // One game goes through all the planes in turn, so an attachment that the previous plane
        // left visible would show up in the list below.
        shop.SetShopItemToUse(item);
        const PlaneProperties& looks = *PlaneProperties::instance;
        EXPECT_TRUE(std::filesystem::exists(pictures / (looks.planeSprite->picture + ".svg")));
        EXPECT_TRUE(skies.planes.contains(item->name()));
        std::vector<std::string> shown;
        for (const auto& [name, special] : looks.specialObjects) {
            if (special->isShown()) shown.push_back(name);
        }
        // The order of names does not matter, but a missing attachment fails as much as a surplus
        // one.
        EXPECT_TRUE(std::ranges::is_permutation(shown, item->layout.shown));
    }
}

// Recorded games and board rows on the server name their planes by these numbers.
TEST(Catalogue, ThePlanesWithRotorsOrLightsKeepTheirNumbers) {
    const GameDriver game;
    std::vector<int> numbers;
    for (const Handle<ShopItem>& item : ShopHandler::instance->allItems) {
        if (!item->parts.empty()) numbers.push_back(item->properties().planeId);
    }
    // The comparison is ordered, so it fixes the relative order of these planes in the catalogue
    // as well as their numbers.
    EXPECT_EQ(numbers, (std::vector{13, 15, 16, 26, 31}));
}

}  // namespace
}  // namespace skyrend::lab
