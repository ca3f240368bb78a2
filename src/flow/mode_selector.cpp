/*
 * Works out from the player's level which modes are locked, and writes the result to canPlay and
 * to the carousel's cards. Selecting a mode repeats the check, so canPlay matches the new choice.
 * The table of terms and the cards are both indexed by the value of GameMode, so their order must
 * match the enum's.
 */
#include "flow/mode_selector.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

/// A mode's words, and the level from which it can be played.
struct ModeTerms {
    // Points to the text instead of copying it, so each use reads what the text holds at that
    // time.
    const std::string* name;
    const std::string* tagLine;
    int opensAtLevel = 0;
    const std::string* lockedTagLine = nullptr;

    // A mode without a locked tag line is never locked. One that opens at level 4 is locked at 3
    // and open at 4.
    bool isLockedAt(int level) const { return lockedTagLine && level < opensAtLevel; }
};

constexpr std::array<ModeTerms, kGameModeCount> kTerms{{
    {&Texts::MainMenuCareerModeString, &Texts::MainMenuCareerTagString},
    {&Texts::multiplayerTitleString, &Texts::multiplayerModeTagString},
    {&Texts::tournamentString, &Texts::tournamentTagString},
    {&Texts::eventString, &Texts::eventModeString},
    {&Texts::duelsString, &Texts::duelsTagString},
    {&Texts::MainMenuSurvivalModeString, &Texts::MainMenuSurvivalModeTagString, ModeSelector::unlockSLev,
     &Texts::MainMenuModeUnlocksAtLev4String},
    {&Texts::MainMenuTimeAttackModeString, &Texts::MainMenuTimeAttackModeTagString, ModeSelector::unloakTAlev,
     &Texts::MainMenuModeUnlocksAtLev7String},
}};

}  // namespace

void ModeSelector::onStart() {
    CheckPlayerLevel();
    LocalizeText();
}

void ModeSelector::SelectMode(int i) {
    gameMode = static_cast<GameMode>(i);
    levelGo->setActive(gameMode == GameMode::career);
    CheckPlayerLevel();
}

void ModeSelector::CheckPlayerLevel() {
    const int playerLevel = engine().preferences().getInt(keys::kPlayerLevel);
    // Throws if the selected mode lies outside the table.
    canPlay = !kTerms.at(static_cast<std::size_t>(gameMode)).isLockedAt(playerLevel);
    // Without the carousel there are no cards to dress, but canPlay has already been settled.
    if (!levelGo) return;
    for (std::size_t mode = 0; mode < cards.size(); ++mode) {
        const ModeTerms& terms = kTerms[mode];
        const bool locked = terms.isLockedAt(playerLevel);
        // The tag line depends on the lock, so it is set here and LocalizeText fills in only the
        // names.
        cards[mode].tagLine->text = locked ? *terms.lockedTagLine : *terms.tagLine;
        dress(cards[mode], locked);
    }
}

void ModeSelector::LocalizeText() const {
    if (!levelGo) return;
    for (std::size_t mode = 0; mode < cards.size(); ++mode) cards[mode].name->text = *kTerms[mode].name;
}

// The mode's colour is the plate's in the light look, and the name's in the dark one.
void ModeSelector::dress(const Card& card, bool locked) const {
    if (card.lock) card.lock->setActive(locked);
    if (savedState().darkMode) {
        card.plate->face = darkModeOn;
        card.name->color = locked ? darkModeLockColor : card.color;
    } else {
        card.plate->face = darkModeOff;
        // Must follow the line above, which replaces the whole face, fill included.
        card.plate->face.fill = locked ? lockColor : card.color;
        card.name->color = kWhite;
    }
}

}  // namespace skyrend
