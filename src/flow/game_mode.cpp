#include "flow/game_mode.h"

#include "flow/mode_selector.h"

namespace skyrend {

GameMode currentMode() {
    return ModeSelector::instance->gameMode;
}

bool isChristmas() {
    return ModeSelector::instance && ModeSelector::instance->xmas;
}

std::optional<GameMode> modeInPlay() {
    if (isChristmas()) return std::nullopt;
    return currentMode();
}

bool isMatchInPlay() {
    return modeInPlay() == GameMode::multiplayer || modeInPlay() == GameMode::duels;
}

bool areObjectivesInPlay() {
    return modeInPlay() == GameMode::career || modeInPlay() == GameMode::events;
}

}  // namespace skyrend
