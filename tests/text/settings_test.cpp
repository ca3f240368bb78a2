/*
 * Taps the options as a player would, then checks them from several sides: the icons and captions
 * on the tiles, the values behind them, and the effect on other screens. The first test restarts
 * the game between tapping and checking, so that only what was saved can pass. Other tests cover
 * the sound switch on the pause screen, the help mail and the credits.
 */
#include "text/settings.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "lab/pilot/take_off.h"

namespace skyrend::lab {
namespace {

// Names the picture on the button's `icon` child, which is how a switch without a caption shows
// its state.
std::string iconOf(const GameDriver& game, const std::string& button) {
    return game.find(button + "/icon")->get<Image>()->face.picture;
}

TEST(Options, EveryChoiceIsShownAndKeptOverARestart) {
    GameDriver game{seasonedPlayer(5)};
    game.tap("MainMenu/settings");
    // One tap for each tile moves every choice off its starting value; a second tap on dark mode,
    // further down, turns it back.
    for (const char* tile : {"sound", "control", "overlay", "appearance"}) {
        tapWhenReady(game, std::string{"Options/"} + tile);
    }
    game.restart();
    game.tap("MainMenu/settings");

    EXPECT_EQ(game.audio().masterVolume(), 0);
    EXPECT_EQ(iconOf(game, "Options/sound"), "icons/sound-off");
    EXPECT_EQ(Settings::instance->controllerIndex, Settings::kTouchHalves);
    EXPECT_EQ(iconOf(game, "Options/control"), "icons/touch");
    EXPECT_EQ(game.text("Options/overlay/status"), "OFF");
    EXPECT_EQ(game.text("Options/appearanceCaption"), "Dark Mode");
    tapWhenReady(game, "Options/appearance");
    EXPECT_FALSE(savedState().darkMode);

    game.tap("Options/close");
    // The overlay was switched off above, so in flight its first row must be hidden while the
    // level stays in view.
    takeOff(game);
    EXPECT_TRUE(game.isShown("CareerDisplay/level"));
    EXPECT_FALSE(game.isShown("CareerDisplay/row0"));
}

TEST(Options, TheSoundSwitchIsSharedWithThePauseScreen) {
    GameDriver game{seasonedPlayer(5)};
    takeOff(game);
    tapWhenReady(game, "CareerDisplay/pause");
    tapWhenReady(game, "Pause/sound");
    EXPECT_EQ(iconOf(game, "Pause/sound"), "icons/sound-off");
    game.tap("Pause/home");
    tapWhenReady(game, "MainMenu/settings");
    EXPECT_EQ(iconOf(game, "Options/sound"), "icons/sound-off");
}

TEST(Options, HelpWritesToSupportAndTheCreditsNameTheFontsLicence) {
    GameSetup setup;
    setup.config.supportMailAddress = "help@example.org";
    GameDriver game{setup};
    game.tap("MainMenu/settings");
    tapWhenReady(game, "Options/help");
    // Comparing the whole list also proves that nothing else was opened.
    EXPECT_EQ(game.desktop().opened, std::vector<std::string>{"mailto:help@example.org"});
    game.tap("Options/credits");
    EXPECT_TRUE(game.showsText("Noto Sans CJK") && game.showsText("SIL Open Font License"));
}

TEST(Options, TheCreditsLinksShareOneSizeOfTextHoweverLongTheirWords) {
    for (const platform::Language language : {platform::Language::russian, platform::Language::japanese}) {
        SCOPED_TRACE(platform::languageCode(language));
        GameDriver game{{.language = language}};
        game.tap("MainMenu/settings");
        tapWhenReady(game, "Options/credits");
        Label& terms = *game.find("Credits/terms/caption")->get<Label>();
        Label& privacy = *game.find("Credits/privacy/caption")->get<Label>();
        EXPECT_TRUE(terms.fits() && privacy.fits());
        // Fitting is not enough: a caption that shrank on its own to fit would leave the two links
        // in different sizes.
        EXPECT_EQ(terms.shownSize(), privacy.shownSize());
    }
}

}  // namespace
}  // namespace skyrend::lab
