/*
 * Keeps the hangar's figures current and carries out its exits: taking off, going back to the main
 * menu and opening the coin screen. Taking off settles the power flags first, then stores the
 * plane, then passes the mode gate, and closes the hangar last. `vipPlaneSelected` in the save
 * record decides which plane the play button means: 0 is the one centred in the row, another
 * number a page of the special tab.
 */
#include "shop/shop_gui.h"

#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/gui_manager.h"
#include "flow/mode_selector.h"
#include "flow/plane.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/tall_screen.h"
#include "menus/main_menu_gui.h"
#include "platform/log.h"
#include "run/in_game_vip_buttons.h"
#include "run/mission_manager.h"
#include "run/objective_text.h"
#include "shop/buy_power_ups.h"
#include "shop/diwali_trail.h"
#include "shop/shop_handler.h"
#include "shop/stat_panel.h"
#include "shop/us_jet_free_trial.h"
#include "shop/vip_plane_selector.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

/// Opens the screen before a run of the selected mode, or says on the main menu that the mode is locked.
void passModeGate() {
    MissionManager& missions = *MissionManager::instance;
    const ModeSelector& modes = *ModeSelector::instance;
    // Only these two modes depend on `canPlay`, and free play lifts even that; the other modes go
    // straight through.
    const bool opensByLevel = modes.gameMode == GameMode::survival || modes.gameMode == GameMode::timeattack;
    if (opensByLevel && !missions.freePlay && !modes.canPlay) {
        GUIManager::instance->ShowMainMenuGUI();
        MainMenuGUI::instance->showLockedModePopup();
        return;
    }
    // A career run starts with its goal counts at zero and not yet completed. Free play leaves
    // both untouched.
    if (modes.gameMode == GameMode::career && !missions.freePlay) {
        missions.ResetAllMissionGoalsCount();
        missions.gameCompleted = false;
    }
    GameManager::instance->StartPreMissions();
}

// The plane is chosen first, because the lobbies show the plane that is flown as they open.
void takeOffIn(const Handle<ShopItem>& plane) {
    playButtonSound();
    ShopHandler::instance->SetShopItemToUse(plane);
    passModeGate();
    // The hangar closes whichever way the gate went, since a locked mode has already brought up
    // the main menu with its popup.
    ShopHandler::Deactivate();
}

// A lent plane flies with its own power, or with none.
void takeOffInLentPlane(const Handle<ShopItem>& plane) {
    // This replaces the power left from the plane flown before, so it has to come ahead of the
    // start of the run.
    takePowerOf(*plane);
    takeOffIn(plane);
    SaveManager::Instance->UpdateState();
}

}  // namespace

void ShopGUI::onCreate() {
    instance = this;
    // A page number left in the save record from an earlier session would make the play button
    // take a special plane, so each start begins at the row.
    savedState().vipPlaneSelected = 0;
    SetupIPhoneX();
}

void ShopGUI::onShow() {
    BuyPowerUps::instance->SetPowerUpItems();
    refreshFigures();
}

// Runs on show and again in every late update, so a new selection, a purchase or a change of level
// appears without anyone having to announce it.
void ShopGUI::refreshFigures() const {
    const ShopHandler& shop = *ShopHandler::instance;
    selectedItemText->text = LocalizationManager::planeName(shop.selectedItem->name());
    UnlocksAtLevel->text =
        fillIn(Texts::ShopTopGreyUnlockTextString, {std::to_string(shop.selectedItem->unlocksAtLevel)});
    stats->show(*shop.selectedItemProperties);
    specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);

    MissionManager& missions = *MissionManager::instance;
    // Free play has no level to show, so the caption is emptied and its background hidden.
    currentLevel->text = missions.freePlay ? "" : levelCaption(missions.GetPlayerLevel());
    levelbg->setActive(!missions.freePlay);
}

void ShopGUI::onPlayButtonClick() {
    const int page = savedState().vipPlaneSelected;
    // `at` throws for a page beyond the special planes, so the stored number must match the
    // selector's list.
    const Handle<ShopItem> plane =
        page == 0 ? ShopHandler::instance->selectedItem : VIPPlaneSelector::instance->shopItems.at(page);

    // Before the gate, which would otherwise open the Christmas briefing with Christmas switched off.
    leaveChristmas();
    // `grantSpecialPower` only adds to the flags, so the old flags and buttons must go first.
    // Otherwise a plane with no power would keep the last one's.
    clearSpecialPlaneFlags();
    PlayerManager::instance->renewPlane();
    InGameVipButtons::instance->DisableAll();
    grantSpecialPower(plane->power);
    takeOffIn(plane);
    SaveManager::Instance->Save();
}

void ShopGUI::OnClickPlayUSJetTrial() {
    takeOffInLentPlane(USJetFreeTrial::instance->trialShopItem);
}

void ShopGUI::OnClickPlayDiwaliTrial() {
    takeOffInLentPlane(DiwaliTrail::instance->trialShopItem);
}

void ShopGUI::OnBackButtonClick() {
    platform::log("Back button clicked");
    playButtonSound();
    leaveChristmas();
    // A special page left open chooses nothing: the plane flown stays what it was.
    savedState().vipPlaneSelected = 0;
    SaveManager::Instance->UpdateState();
    GUIManager::instance->ShowMainMenuGUI();
    PlayerManager::instance->renewPlane();
    ShopHandler::Deactivate();
}

void ShopGUI::OnCoinsShopButtonClick(const std::string& menu) const {
    // Noted before leaving, because the coin screen finds its way back by this name.
    MissionManager::instance->previousMenu = menu;
    playButtonSound();
    setActive(false);
    // The hangar can be open with no plane in existence, hence the check.
    if (Plane::instance) Plane::instance->setActive(false);
    GUIManager::instance->ShowCoinsShopGUI();
}

void ShopGUI::OnCoinsShopButtonClickPopup(const std::string& menu) const {
    // Closed first, so that the popup is not still open when the player returns to the hangar.
    BuyPowerUps::instance->ClosePopupPanel();
    OnCoinsShopButtonClick(menu);
}

void ShopGUI::SetupIPhoneX() const {
    constexpr float kBelowNotch = -40;
    placeForIPhoneX(engine(), {{*topBar, kBelowNotch},
                               {specialPointsText->object(), -24},
                               {*buyCoins, -24},
                               {*coinImage, -24},
                               {*levelbg, -64},
                               {*HomeButton, -22}});
}

}  // namespace skyrend
