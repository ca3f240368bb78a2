#pragma once

#include "engine/core/object.h"

namespace skyrend {

class ChristmasGameOverGUI;
class ChristmasInGameGUI;
class ChristmasPreGameGUI;
class CoinsGUI;
class DuelsGameOver;
class DuelsPregame;
class GameOverGUI;
class InGameGUI;
class MainMenuGUI;
class MultiGameOver;
class MultiPregame;
class OneMoreChanceGUI;
class PauseGUI;
class PreGameGUI;
class ShopGUI;
class TutorialGUI;

/// Knows every full screen and shows the one that fits the mode. Screens are built hidden and close
/// themselves.
class GUIManager : public Component {
public:
    static inline Handle<GUIManager> instance;

    Handle<TutorialGUI> tutorialGUI;
    Handle<PauseGUI> pauseGUI;
    Handle<ShopGUI> shopGUI;
    Handle<GameOverGUI> gameOverGUI;
    Handle<MainMenuGUI> mainMenuGUI;
    Handle<OneMoreChanceGUI> oneMoreChanceGUI;
    Handle<InGameGUI> inGameGUIC;  ///< career and events
    Handle<InGameGUI> inGameGUI;   ///< every other mode
    Handle<ChristmasInGameGUI> christmasInGameGUI;
    Handle<ChristmasPreGameGUI> christmasPreGameGUI;
    Handle<ChristmasGameOverGUI> christmasGameOverGUI;
    Handle<PreGameGUI> preGameGUI;   ///< career
    Handle<PreGameGUI> preGameGUIO;  ///< survival and time attack
    Handle<MultiPregame> multiPregame;
    Handle<MultiGameOver> multiGameOver;
    Handle<Object> tournamentPregame;
    Handle<DuelsPregame> duelsPregame;
    Handle<DuelsGameOver> duelsGameOver;
    Handle<CoinsGUI> coinshopGUI;
    Handle<Object> eventsPregame;

    void ShowMainMenuGUI();
    void ShowPreGameGUI();
    void ShowInGameGUI();
    void ShowGameOverGUI();
    void ShowMultiGameOverGUI();
    void ShowDuelsGameOverGUI();
    void ShowTutorialGUI();
    void ShowPauseGUI();
    void ShowOneMoreChanceGUI();
    void ShowShopGUI();
    void ShowCoinsShopGUI();

    /// Of the two common displays, the one that serves the selected mode.
    InGameGUI& displayOfMode() const;
    /// A run is being played under one of the three displays, paused or not.
    bool isRunOnScreen() const;

private:
    void onCreate() override { instance = this; }
    void onStart() override { ShowMainMenuGUI(); }

    Object& preRunScreen() const;
    void hideDisplays();
};

}  // namespace skyrend
