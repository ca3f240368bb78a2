// The start of a run on its display.

#include "run/in_game_gui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "online/duels_pregame.h"
#include "run/in_game_vip_buttons.h"
#include "run/mission_manager.h"
#include "run/objective_overlay.h"
#include "run/objective_text.h"
#include "run/tutorial_gui.h"
#include "shop/shop_handler.h"

namespace skyrend {
namespace {

constexpr int kFlarePlaneStock = 10;

void offerPowerOfPlane() {
    const SaveState& state = savedState();
    InGameVipButtons& buttons = *InGameVipButtons::instance;
    buttons.DisableAll();
    if (state.shieldPlaneSelected) buttons.ShieldPlaneSelected();
    if (state.boosterPlaneSelected) buttons.BoosterPlaneSelected();
    if (state.shockwavePlaneSelected) buttons.ShockwavePlaneSelected();
    if (state.laserPlaneSelected) buttons.LaserPlaneSelected();
    if (state.invisiblePlaneSelected) buttons.InvisiblePlaneSelected();
}

// Any other plane starts from the stored stock, not from what a flare plane left in the last run.
void stockFlares() {
    if (savedState().flarePlaneSelected) savedState().planeFlareCount = kFlarePlaneStock;
    PlayerManager::instance->SetupFlaresPlayerPrefs();
}

}  // namespace

void InGameGUI::onShow() {
    instance = this;
    tscore = 0;
    gameWin = continueGame = false;
    for (const auto& panel : {levelUpOrContinueGo, overlayPopupGo, extraFlaresPanel, noCoinsPopupPanel}) {
        if (panel) panel->setActive(false);
    }
    offerPowerOfPlane();
    stockFlares();
    refreshFlareButtons();
    GetPlayerLevel();
    prepareMode();
    showClock();
    if (objectiveOverlay) prepareObjectives();
}

void InGameGUI::onStart() {
    if (cLevel != 1 || isMatchInPlay() || currentMode() == GameMode::events) return;
    TutorialGUI::open(TutorialGUI::kToRun);
}

void InGameGUI::onHide() {
    engine().time().scale = 1;
    // A match's scorer starts as its panel appears, which it must not do with the display's next run.
    for (const auto& panel : {multiGo.root, duelsGo.root, tournamentGo}) {
        if (panel) panel->setActive(false);
    }
}

void InGameGUI::GetPlayerLevel() {
    cLevel = MissionManager::instance->GetPlayerLevel();
    if (!currentLevel) return;
    currentLevel->text = levelCaption(cLevel);
    levelbg->setActive(currentMode() == GameMode::career && runHasObjectives());
}

void InGameGUI::prepareMode() {
    const GameMode mode = currentMode();
    clockAndCoins->setActive(!isMatchInPlay() && mode != GameMode::tournament);
    pauseButton->setActive(!isMatchInPlay());
    timer = 0;
    if (mode == GameMode::timeattack) {
        timer = timeAttackTimer = timeAttackTimerLength;
    } else if (mode == GameMode::tournament) {
        GUIManager::instance->tournamentPregame->setActive(false);
        tournamentGo->setActive(true);
    } else if (mode == GameMode::multiplayer) {
        timer = multiplayerTimerLength;
    } else if (mode == GameMode::duels) {
        timer = duelsplayerTimerLength;
        savedState().isDuelIncomplete = true;
        ShopHandler::instance->SetShopItemToUse(DuelsPregame::instance->useItem);
    }
    if (!isMatchInPlay()) return;
    matchPanel().quitWarning->setActive(false);
    matchPanel().root->setActive(true);
}

void InGameGUI::prepareObjectives() {
    const bool events = currentMode() == GameMode::events;
    objectives_ = runObjectives();
    challenge_ = events ? currentChallenge() : std::nullopt;
    canBeWon_ = events ? !objectives_.empty()
                       : runHasObjectives() && cLevel <= MissionManager::instance->levelCount();
    objectiveOverlay->show(objectives_, timer);
    if (canBeWon_ && !events) hintOnce();
}

// The first level has the tutorial, so it leaves the hint to the first run above it. The hint points at the
// objective rows, so while the player keeps them hidden it waits for a run that shows them.
void InGameGUI::hintOnce() {
    const bool firstLevel = cLevel == 1;
    if (!firstLevel && !savedState().overlay) return;
    const bool due = std::exchange(savedState().showOverlayPopup, firstLevel);
    if (due && !firstLevel) startRoutine(ShowObjOverlayPopup());
}

const InGameGUI::MatchPanel& InGameGUI::matchPanel() const {
    return currentMode() == GameMode::duels ? duelsGo : multiGo;
}

}  // namespace skyrend
