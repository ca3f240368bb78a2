/*
 * Builds what the player sees over a Christmas run: the coin and gift counters, the pause button
 * and the hint to drag. The parts are grouped under panels whose handles go to the returned
 * ChristmasInGameGUI, which can then show or move each as a whole. It also puts an object in the
 * world at the edge of the lane.
 */
#include <cmath>
#include <numbers>

#include "competitions/christmas_in_game_gui.h"
#include "competitions/christmas_lane.h"
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "scene/christmas/christmas_scene.h"
#include "scene/christmas/trimmings.h"
#include "scene/display/display_parts.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = ChristmasInGameGUI;

// Everything comes down the lane, so the top edge itself is left to the edge icons.
constexpr float kCountersDrop = 64;
constexpr float kSlideButtonsHeight = 44;
constexpr ui::Place kCounter = ui::centre(0, -kCountersDrop, 96, 40);

Object& buildHint(Object& screen) {
    constexpr float kSway = 56;
    Object& hint = ui::panel(screen, "dragHint", ui::centre(0, -48, 248, 112), theme::panel()).object();
    playOnShow(hint, animations::popIn());
    ui::icon(hint, "left", ui::top(-96, -36, 24, 24), theme::kGoldText);
    ui::icon(hint, "right", ui::top(96, -36, 24, 24), theme::kGoldText);
    // One loop is a full sine wave: x is 0 at the start, 56 at a quarter, -56 at three quarters
    // and 0 again at the end, so the repeat shows no jump. The height is left alone.
    const auto sway = [](Object& hand, float progress) {
        hand.position.x = kSway * std::sin(progress * 2 * std::numbers::pi_v<float>);
    };
    playOnShow(ui::icon(hint, "drag", ui::top(0, -40, 56, 56)).object(),
               {.duration = 1.5F, .pose = sway, .loops = true});
    ui::label(hint, "text", ui::bottom(0, 24, 224, 28), LocalizationManager::dragToPlayString, ui::kHeading);
    return hint;
}

}  // namespace

ChristmasInGameGUI& buildChristmasDisplay(Engine& engine) {
    Object& screen = christmas::screen(engine, "ChristmasDisplay");
    auto& gui = screen.add<Gui>();
    gui.boundry = engine.world().addChild("laneEdge");
    gui.boundry->position.x = ChristmasLane::kHalfWidth;

    // The counters are 96 wide and their centres 108 apart, so 12 stays free between coins and
    // score.
    gui.coinPanel = ui::group(screen, "coinPanel", ui::top(-108, 0, 0, 0));
    gui.splPointsText = display::counter(*gui.coinPanel, "coins", kCounter, "art/coin", theme::kBodySize);
    gui.scorePanel = ui::group(screen, "scorePanel", ui::top(0, 0, 0, 0));
    gui.scoreText = display::counter(*gui.scorePanel, "score", kCounter, "art/gift", theme::kTitleSize);
    gui.pauseButton = ui::group(screen, "pauseHolder", ui::top(132, -10, 0, 0));
    // The holder already hangs 10 below the top, so the button adds only 54 and ends at 64, level
    // with the counters.
    ui::button(*gui.pauseButton, "pause", ui::centre(0, 10 - kCountersDrop, 44, 44), {.icon = "pause"},
               &Gui::OnPauseButtonClick);
    // The offset from the thumb position mirrored to the left to the middle of the screen: a
    // button at (-kThumb.x, kThumb.y) moved by it lands at (0, 44).
    gui.powerButtonShift = Vec2{0, kSlideButtonsHeight} - Vec2{-display::kThumb.x, display::kThumb.y};
    gui.tutorialGO = buildHint(screen);
    return gui;
}

}  // namespace skyrend
