/*
 * Walks through the menus to each link button, once with an empty address in its setting and once
 * with a filled one, and checks that the button is disabled or opens exactly that address.
 */
#include <gtest/gtest.h>

#include "lab/pilot/take_off.h"

namespace skyrend::lab {
namespace {

TEST(Links, EachOpensTheAddressOfItsSettingAndIsDisabledWithoutOne) {
    using platform::Config;
    // Pointers to members let one loop set a different field of the configuration for each row;
    // both rate buttons share one field.
    const std::pair<std::string, std::string Config::*> links[] = {
        {"MainMenu/rate", &Config::androidAppStoreUrl},
        {"Options/rate", &Config::androidAppStoreUrl},
        {"Credits/terms", &Config::tosUrl},
        {"Credits/privacy", &Config::ppUrl},
        {"Credits/Ortolune", &Config::crossPromotionUrl}};
    for (const auto& [button, setting] : links) {
        for (const std::string address : {"", "https://example.org/page"}) {
            SCOPED_TRACE(testing::Message() << button << ' ' << address);
            GameSetup setup;
            setup.config.*setting = address;
            GameDriver game{setup};
            // Credits is reached through the options, so its buttons need both taps.
            if (!button.starts_with("MainMenu")) game.tap("MainMenu/settings");
            if (button.starts_with("Credits")) tapWhenReady(game, "Options/credits");
            game.wait(0.5F);
            ASSERT_EQ(game.canTap(button), !address.empty());
            if (address.empty()) continue;
            game.tap(button);
            EXPECT_EQ(game.desktop().opened, std::vector{address});
        }
    }
}

}  // namespace
}  // namespace skyrend::lab
