#pragma once

#include "run/one_more_chance_gui.h"
#include "run/pause_gui.h"
#include "run/tutorial_gui.h"

// The screens that lie over a run.
namespace skyrend {

OneMoreChanceGUI& buildContinueOffer(Engine& engine);
PauseGUI& buildPause(Engine& engine);
TutorialGUI& buildTutorial(Engine& engine);

}  // namespace skyrend
