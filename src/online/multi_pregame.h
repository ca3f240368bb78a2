#pragma once

#include "online/match_lobby.h"

namespace skyrend {

/// The lobby of a match against two dozen recorded games.
class MultiPregame : public MatchLobby {
public:
    static constexpr std::size_t kOpponents = 24;

    MultiPregame()
        : MatchLobby({.script = "gamerequestv2.php", .opponents = kOpponents, .menuName = "multi"}) {}

private:
    platform::Form beginSearch() override;
    Routine presentOpponents() override { return DisplayAllPlanesImages(); }
    MatchScorer& scorer() const override;

    Routine DisplayAllPlanesImages();
    void showPlayer() const;
};

}  // namespace skyrend
