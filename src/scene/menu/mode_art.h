/*
 * Maps a game mode to its name, picture and colour through one constant table built at compile
 * time.
 */
#pragma once

#include <array>

#include "flow/mode_picture.h"
#include "scene/widgets/theme.h"

namespace skyrend {

/// What stands for a mode on its card and its banner.
struct ModeArt {
    const char* name;
    const char* picture;
    Color color;
};

// The mode's number is the index, so the rows must keep the order of GameMode. A value past the
// table makes at() throw std::out_of_range.
inline const ModeArt& artOf(GameMode mode) {
    static constexpr std::array<ModeArt, kGameModeCount> kArt{{
        {"career", pictureOf(GameMode::career), theme::kCareer},
        {"multiplayer", pictureOf(GameMode::multiplayer), theme::kMultiplayer},
        {"tournament", pictureOf(GameMode::tournament), theme::kTournament},
        {"events", pictureOf(GameMode::events), theme::kEvents},
        {"duels", pictureOf(GameMode::duels), theme::kDuels},
        {"survival", pictureOf(GameMode::survival), theme::kSurvival},
        {"timeattack", pictureOf(GameMode::timeattack), theme::kTimeAttack},
    }};
    return kArt.at(static_cast<std::size_t>(mode));
}

}  // namespace skyrend
