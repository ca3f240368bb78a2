#pragma once

#include <array>

#include "engine/core/object.h"
#include "flow/game_mode.h"
#include "flow/look.h"

namespace skyrend {

/// Holds the selected mode and the Christmas switch, and dresses the carousel's cards as open or locked.
class ModeSelector : public Component {
public:
    /// One mode's page of the carousel.
    struct Card {
        Handle<Image> plate;
        Handle<Label> name;
        Handle<Label> tagLine;
        Handle<Object> lock;  ///< only where the mode can be locked
        Color color;
    };

    static constexpr int unlockSLev = 4;
    static constexpr int unloakTAlev = 7;

    static inline Handle<ModeSelector> instance;

    GameMode gameMode = GameMode::career;
    bool xmas = false;
    bool canPlay = true;

    std::array<Card, kGameModeCount> cards;
    Handle<Object> levelGo;
    Color lockColor, darkModeLockColor;
    Face darkModeOn, darkModeOff;

    void SelectMode(int i);
    void CheckPlayerLevel();

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void LocalizeText() const;
    void dress(const Card& card, bool locked) const;
};

}  // namespace skyrend
