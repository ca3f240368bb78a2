#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "flow/game_mode.h"

namespace skyrend {

/// The picture that stands for a mode; with no mode, that of the Christmas variant.
constexpr const char* pictureOf(std::optional<GameMode> mode) {
    constexpr std::array<const char*, kGameModeCount> kPictures{
        "art/mode-career", "art/mode-multiplayer", "art/mode-tournament", "art/mode-events",
        "art/mode-duels",  "art/mode-survival",    "art/mode-timeattack"};
    return mode ? kPictures.at(static_cast<std::size_t>(*mode)) : "art/mode-christmas";
}

}  // namespace skyrend
