#include <gtest/gtest.h>

#include <map>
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

/// The caption of the buying button of every pop-up of too few coins, shown or hidden, by its path.
void collectBuyCaptions(const Object& object, bool inPopup, std::map<std::string, std::string>& captions) {
    for (const auto& child : object.children()) {
        const bool popup = inPopup || child->name == "noCoins" || child->name == "coinsPopup";
        if (popup && child->name == "buy") captions[pathOf(*child)] = child->getInChildren<Label>()->text;
        collectBuyCaptions(*child, popup, captions);
    }
}

// Each pop-up of too few coins sends the player to the coin screen, and its button says so where the
// language would otherwise read it as buying what was missing.
TEST(CoinShop, EveryPopupOfTooFewCoinsOffersToBuyCoins) {
    const struct {
        platform::Language language;
        const char* words;
    } cases[] = {{platform::Language::japanese, "コイン購入"},
                 {platform::Language::chinese, "购买金币"},
                 {platform::Language::english, "Buy"}};
    for (const auto& test : cases) {
        GameDriver game{{.language = test.language}};
        std::map<std::string, std::string> captions;
        collectBuyCaptions(game.engine().interface(), false, captions);
        EXPECT_EQ(captions.size(), 5U);  // in flight, the two lobbies, the hangar and the continue offer
        for (const auto& [button, caption] : captions) EXPECT_EQ(caption, test.words) << button;
    }
}
}  // namespace
}  // namespace skyrend::lab
