#pragma once

#include <array>

#include "flow/game_mode.h"
#include "scene/widgets/theme.h"

namespace skyrend {

/// What stands for a mode on its card and its banner.
struct ModeArt {
    const char* name;
    const char* picture;
    Color color;
};

inline const ModeArt& artOf(GameMode mode) {
    static constexpr std::array<ModeArt, kGameModeCount> kArt{{
        {"career", "art/mode-career", theme::kCareer},
        {"multiplayer", "art/mode-multiplayer", theme::kMultiplayer},
        {"tournament", "art/mode-tournament", theme::kTournament},
        {"events", "art/mode-events", theme::kEvents},
        {"duels", "art/mode-duels", theme::kDuels},
        {"survival", "art/mode-survival", theme::kSurvival},
        {"timeattack", "art/mode-timeattack", theme::kTimeAttack},
    }};
    return kArt.at(static_cast<std::size_t>(mode));
}

}  // namespace skyrend
