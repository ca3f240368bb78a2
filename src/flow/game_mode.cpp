/*
 * Derives the rules in play from the carousel's mode and the Christmas switch, both held by
 * ModeSelector.
 */
#include "flow/game_mode.h"

#include <utility>

#include "flow/mode_selector.h"
#include "playfield/plane_properties.h"
#include "text/settings.h"

namespace skyrend {

GameMode currentMode() {
    return ModeSelector::instance->gameMode;
}

bool isChristmas() {
    return ModeSelector::instance && ModeSelector::instance->xmas;
}

void leaveChristmas() {
    Settings::instance->restoreControlScheme();
    // The exchange clears the switch before the properties are reapplied, and skips that work if
    // it was already off.
    if (std::exchange(ModeSelector::instance->xmas, false)) PlaneProperties::reapply();
}

std::optional<GameMode> modeInPlay() {
    if (isChristmas()) return std::nullopt;
    return currentMode();
}

bool isMatchInPlay() {
    // An empty mode equals neither, so Christmas is no match.
    return modeInPlay() == GameMode::multiplayer || modeInPlay() == GameMode::duels;
}

bool areObjectivesInPlay() {
    return modeInPlay() == GameMode::career || modeInPlay() == GameMode::events;
}

}  // namespace skyrend
