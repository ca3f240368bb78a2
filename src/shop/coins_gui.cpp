/*
 * Shows the player's coins and, on leaving, reopens the screen that the player came from. The way
 * back is a plain name in MissionManager::previousMenu, which returnTo matches against the screens
 * it knows. The layout is adjusted once, on creation.
 */
#include "shop/coins_gui.h"

#include "engine/ui/label.h"
#include "flow/gui_manager.h"
#include "flow/plane.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/tall_screen.h"
#include "online/duels_pregame.h"
#include "online/multi_pregame.h"
#include "run/mission_manager.h"
#include "shop/buy_power_ups.h"

namespace skyrend {
namespace {

// A screen that is not named here has stayed open beneath.
void returnTo(const std::string& menu) {
    // The names must match what is written to previousMenu letter for letter; an unmatched one
    // opens nothing, and closing the coin screen uncovers what lies beneath.
    GUIManager& gui = *GUIManager::instance;
    if (menu == "main") {
        gui.ShowMainMenuGUI();
        // The menu's plane is switched on again as well, provided there is one.
        if (Plane::instance) Plane::instance->setActive(true);
    } else if (menu == "shop") {
        // Creates missing power-up keys before the shop opens, so the shop finds them in place.
        BuyPowerUps::instance->PlayerPrefsChecker();
        gui.ShowShopGUI();
    } else if (menu == "oneMoreChance") {
        gui.ShowOneMoreChanceGUI();
    } else if (menu == "multi") {
        gui.multiPregame->setActive(true);
    } else if (menu == "tournament") {
        gui.tournamentPregame->setActive(true);
    } else if (menu == "duels") {
        gui.duelsPregame->setActive(true);
    } else if (menu == "events") {
        gui.eventsPregame->setActive(true);
    }
}

}  // namespace

void CoinsGUI::onCreate() {
    instance = this;
    SetupIPhoneX();
}

void CoinsGUI::onShow() {
    showCoins();
}

void CoinsGUI::showCoins() const {
    specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);
}

void CoinsGUI::onHomeButtonClick() const {
    playButtonSound();
    // The destination is opened first and this screen is closed after it, whether or not a name
    // matched.
    returnTo(MissionManager::instance->previousMenu);
    Deactivate();
}

void CoinsGUI::SetupIPhoneX() const {
    constexpr float kBelowNotch = -32;
    // Each object has its own offset. The version text is the one that moves the opposite way from
    // the rest.
    placeForIPhoneX(engine(), {{*topBar, kBelowNotch},
                               {specialPointsText->object(), -53},
                               {*coinPlate, -40},
                               {*coinImage, -40},
                               {*backButton, -38.5F},
                               {*versionText, 10}});
}

}  // namespace skyrend
