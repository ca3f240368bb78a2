/*
 * Ends a match before its time by leaving the run, giving back a loaned plane and swapping the
 * run's screens for the lobby it came from.
 */
#include "online/abandon_match.h"

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/player_manager.h"
#include "online/duels_pregame.h"
#include "online/multi_pregame.h"
#include "online/multi_profile.h"
#include "run/in_game_gui.h"
#include "run/pause_gui.h"
#include "run/tutorial_gui.h"

namespace skyrend {

void abandonMatch() {
    const GUIManager& gui = *GUIManager::instance;
    // Read once, before the run is left, so that both branches below agree.
    const bool duel = currentMode() == GameMode::duels;
    GameManager::instance->leaveRun();
    MultiProfile::instance->OnLostConnection();
    if (duel) gui.duelsPregame->returnLoanedPlane();
    // Comes after the loan is returned, when the player's own plane is the one in use again.
    PlayerManager::instance->renewPlane();

    // The back key pauses even a match.
    gui.tutorialGUI->setActive(false);
    gui.pauseGUI->setActive(false);
    // A pause may have changed the time scale, and the lobby must not inherit that.
    gui.engine().time().scale = 1;
    gui.inGameGUI->setActive(false);
    if (duel) {
        gui.duelsPregame->setActive(true);
    } else {
        gui.multiPregame->setActive(true);
    }
}

}  // namespace skyrend
