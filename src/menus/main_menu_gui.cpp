// The main menu's start-up, its look and its figures.

#include "menus/main_menu_gui.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/mode_selector.h"
#include "flow/player_manager.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sound_switch.h"
#include "flow/tall_screen.h"
#include "platform/clock.h"
#include "run/mission_manager.h"
#include "run/objective_text.h"
#include "run/pause_gui.h"
#include "shop/shop_handler.h"
#include "shop/special_power.h"
#include "shop/trial_plane.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// The clock counts months from 1.
constexpr int kDecember = 12;

// Builds the record line of a mode as one string: the heading, then the figure inside a colour
// tag, so that only the figure takes the mode's colour.
std::string recordLine(GameMode mode) {
    const ScoreHandler& scores = *ScoreHandler::instance;
    const SaveState& state = savedState();
    const auto line = [](const std::string& heading, const char* color, const std::string& figure) {
        return fmt::format("{}<color=#{}>{}</color>", heading, color, figure);
    };
    // Multiplayer and duels share one heading through this caption but count different wins.
    const auto caption = [](const std::string& name) { return fillIn(Texts::recordCaptionString, {name}); };
    const auto count = [](int figure) { return std::to_string(figure); };
    switch (mode) {
        case GameMode::career:
            return line(Texts::MainMenuHighScoreTextString, "14A3FFFF", count(scores.highScore));
        case GameMode::multiplayer:
            return line(caption(Texts::totalWinsString), "FDB102FF", count(state.multiWins));
        case GameMode::tournament:
            return line(caption(Texts::tournamentHighscoreHeaderString), "7F7FFF",
                        count(state.tournamentEntries));
        case GameMode::events:
            return line(caption(Texts::eventHighscoreHeaderString), "CF73C0", count(state.eventEntries));
        case GameMode::duels: return line(caption(Texts::totalWinsString), "FF8549", count(state.duelWins));
        case GameMode::survival:
            // The survival record is a time, so it carries a unit where the others are bare
            // numbers.
            return line(Texts::MainMenuBestTimeTextString, "FF3E34FF",
                        Texts::withUnit(count(scores.bestTime), Texts::bestTimeUnitString));
        case GameMode::timeattack:
            return line(Texts::MainMenuHighScoreTextString, "75C724FF", count(scores.highScoreTA));
    }
    // Reached only by a mode without a case above; its record line is empty.
    return {};
}

}  // namespace

void MainMenuGUI::onCreate() {
    instance = this;
    // refreshFigures overwrites this label, so the bare caption must be kept before its first
    // call. Appending to the label's own text instead would add the number again in every frame.
    originalGamesPlayedText = gamesPlayedText->text;
}

void MainMenuGUI::onStart() {
    DarkModeSetting();
    SetupIPhoneX();
    returnBorrowedPlane();
    restoreFlareButtons();
    restoreSound(engine());
    PauseGUI::instance->showSoundEverywhere();
    // Without a tournament id, which ensureTournamentIdentity provides before a score is posted,
    // nothing is sent for the player at start-up.
    if (!savedState().tPlayerID.empty()) PlayerSave();
    if (engine().services().clock.month() == kDecember) startRoutine(ShowXmasPopup());
}

void MainMenuGUI::DarkModeSetting() {
    // Without a save manager the whole step is skipped, and the look, the logo and the Christmas
    // flag stay as they are.
    if (!SaveManager::Instance) return;
    Look& look = Look::of(object());
    look.apply();
    ModeSelector::instance->CheckPlayerLevel();
    // The logo depends on both the look and the localization, so it is chosen separately, once the
    // look has been applied.
    Logo->face.picture = Texts::titlePicture(look.isDark());
    ModeSelector::instance->xmas = false;
}

void MainMenuGUI::SetupIPhoneX() {
    constexpr float kBelowNotch = -40;
    // The heights are absolute and replace the layout's own, so calling this again does not move
    // anything further. On other screens placeForIPhoneX returns at once and the layout's heights
    // stand.
    placeForIPhoneX(engine(), {{*topBar, kBelowNotch},
                               {highscoreText->object(), 50},
                               {Logo->object(), 155},
                               {coinImage->object(), -24},
                               {specialPointsText->object(), -24},
                               {*buyButton, -24},
                               {levelbg->object(), -64},
                               {*happyHoursHolder, -64},
                               {ShareBtn->object(), -26},
                               {audioBtn->object(), -29}});
}

// The game may have been closed while a duel's plane was on loan.
void MainMenuGUI::returnBorrowedPlane() const {
    SaveState& state = savedState();
    if (!state.isDuelTrial) return;
    // Only an unfinished duel still has the borrowed plane in use, so only then is the default one
    // put back. This must precede takePowerOf, which goes by the item in use; in the other order
    // the borrowed plane's power would be taken.
    if (state.isDuelIncomplete) ShopHandler::instance->SetShopItemToUse(TrialPlane::instance->defaultItem);
    takePowerOf(*ShopHandler::instance->shopItemToUse);
    // Both flags are cleared before UpdateState, so that the state it handles no longer asks for
    // the plane's return. Otherwise the next start could put the default plane back again.
    state.isDuelTrial = state.isDuelIncomplete = false;
    SaveManager::Instance->UpdateState();
}

void MainMenuGUI::restoreFlareButtons() const {
    PlayerManager& player = *PlayerManager::instance;
    const bool bought = MissionManager::instance->flaresBought;
    // Called in both cases, since the buttons must also be hidden when no flares were bought.
    player.showFlareButtons(bought);
    if (!bought) return;
    // The count comes from the preferences, not from the saved state, and must be set before
    // showFlareCount. Without a purchase `flaresCount` is left untouched.
    player.flaresCount = engine().preferences().getInt(keys::kFlareCount);
    player.showFlareCount();
}

// Runs on showing and again in every update, so the labels follow a change of mode, coins or level
// without being told. Whatever is added here must therefore bear repetition.
void MainMenuGUI::refreshFigures() const {
    const ScoreHandler& scores = *ScoreHandler::instance;
    highscoreText->text = recordLine(currentMode());
    gamesPlayedText->text = originalGamesPlayedText + std::to_string(scores.numberOfGames);
    specialPointsText->text = std::to_string(scores.specialPoints);

    MissionManager& career = *MissionManager::instance;
    // Free play has no current level, so both the caption and its background go.
    if (career.freePlay) {
        currentLevel->text.clear();
        levelbg->setActive(false);
    } else {
        currentLevel->text = levelCaption(career.GetPlayerLevel());
    }
}

}  // namespace skyrend
