#include "lab/pilot/take_off.h"

#include "flow/mode_selector.h"
#include "flow/preference_keys.h"

namespace skyrend::lab {
namespace {

constexpr int kFlareLevel = 10;
constexpr int kFlaresAtUnlock = 9;

}  // namespace

GameSetup seasonedPlayer(int level, std::uint64_t seed) {
    return {.seed = seed,
            .level = level,
            .record = [](SaveState& record) { record.showOverlayPopup = false; },
            .store =
                [level](platform::Preferences& store) {
                    if (level < kFlareLevel) return;
                    store.setString(keys::kFlaresBought, "true");
                    store.setInt(keys::kFlareCount, kFlaresAtUnlock);
                }};
}

void tapWhenReady(GameDriver& game, std::string_view path) {
    game.waitUntil([&] { return game.canTap(path); });
    game.tap(path);
}

void chooseMode(GameDriver& game, GameMode mode) {
    constexpr float kGlideSeconds = 0.7F;
    if (currentMode() == mode) return;
    for (int turn = 0; turn < kGameModeCount && currentMode() != mode; ++turn) {
        tapWhenReady(game, currentMode() < mode ? "MainMenu/next" : "MainMenu/previous");
    }
    game.wait(kGlideSeconds);
}

void takeOff(GameDriver& game, GameMode mode) {
    chooseMode(game, mode);
    tapWhenReady(game, "MainMenu/play");
    tapWhenReady(game, mode == GameMode::career ? "Briefing/play" : "ModeBriefing/play");
    if (game.isShown("Tutorial")) tapWhenReady(game, "Tutorial/skip");
}

void takeOffForChristmas(GameDriver& game, const std::string& plane) {
    tapWhenReady(game, "MainMenu/christmas");
    tapWhenReady(game, "ChristmasBriefing/card/" + plane);
    tapWhenReady(game, "ChristmasBriefing/play");
}

}  // namespace skyrend::lab
