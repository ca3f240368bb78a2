#include <gtest/gtest.h>

#include <set>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lab/pilot/take_off.h"

namespace skyrend::lab {
namespace {

TEST(CoinShop, DrawsTheSameElementsInBothLooks) {
    const auto drawn = [](bool dark) {
        GameDriver game{{.level = 12, .dark = dark}};
        game.tap("MainMenu/buyCoins");
        game.waitFor("CoinShop");
        std::set<std::string> paths;
        forEachShown(*game.find("CoinShop"), [&](Object& object) {
            if (object.get<Image>() || object.get<Label>()) paths.insert(pathOf(object));
        });
        return paths;
    };
    EXPECT_EQ(drawn(true), drawn(false));
}

}  // namespace
}  // namespace skyrend::lab
