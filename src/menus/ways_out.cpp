/*
 * Each function takes the screen to hide as a parameter, so that any screen can use it; GUIManager
 * opens the main menu and the hangar, and MainMenuGUI opens the coin shop.
 */
#include "menus/ways_out.h"

#include "engine/core/object.h"
#include "flow/gui_manager.h"
#include "flow/sounds_manager.h"
#include "menus/main_menu_gui.h"

namespace skyrend {

void leaveForMainMenu(Object& screen) {
    playButtonSound();
    GUIManager::instance->ShowMainMenuGUI();
    screen.setActive(false);
}

void leaveForHangar(Object& screen) {
    playButtonSound();
    GUIManager::instance->ShowShopGUI();
    screen.setActive(false);
}

void leaveForCoinShop(Object& screen, const std::string& menuName) {
    screen.setActive(false);
    MainMenuGUI::instance->OnCoinsShopButtonClick(menuName);
}

}  // namespace skyrend
