#pragma once

#include <string>

#include "engine/core/object.h"

namespace skyrend {

/// The end of a career, survival, time-attack, tournament or event run: verdict, figures and reward.
class GameOverGUI : public Component {
public:
    static inline Handle<GameOverGUI> instance;

    /// Decides between win and loss and lays the screen out for it. It may be called repeatedly.
    void CheckWin();
    void GetPlayerLevel();
    void Deactivate();

    void OnPlayButtonClick();
    void OnRetryButtonClick();
    void OnBallShopClick();
    void OnMainMenuButtonClick();
};

}  // namespace skyrend
