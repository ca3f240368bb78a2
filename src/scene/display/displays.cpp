/*
 * Builds the two displays seen during a run, one for the career and one for the other modes. Both
 * start from the same top bar and points text and then add their own parts. The parts are stored
 * in the InGameGUI of their display, and those for the flares in the PlayerManager, which has
 * separate fields for each display because both are built up front. Panels for a single mode start
 * hidden.
 */
#include "scene/display/displays.h"

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "flow/gui_manager.h"
#include "flow/player_manager.h"
#include "playfield/plus_texts.h"
#include "run/tutorial_gui.h"
#include "scene/display/display_parts.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using namespace ui;
using namespace display;
using Texts = LocalizationManager;

// From left to right the bar holds the coins, the clock, the tutorial button and the pause button,
// from -168 to 168 units around the middle, with gaps of 8, 18 and 10.
void buildTopBar(InGameGUI& gui) {
    // The figures and the buttons are two groups over the same room, so that each can be shown or
    // hidden without the other.
    Object& figures = *(gui.clockAndCoins = group(gui.object(), "figures", belowEdgeIcons(gui.object())));
    gui.specialPointsText = counter(figures, "coins", inBar(-118, 100), "art/coin", theme::kBodySize);
    gui.scoreText = counter(figures, "clock", inBar(0, 120), "art/stopwatch", theme::kTitleSize);

    Object& buttons = *(gui.pauseButton = group(gui.object(), "buttons", belowEdgeIcons(gui.object())));
    button(buttons, "tutorial", top(96, kBarY, 36, 36), {.face = theme::chip(), .icon = "tutorial"},
           [] { InGameGUI::OnTutorialButtonClick(TutorialGUI::kToRun); });
    button(buttons, "pause", kCornerButton, {.icon = "pause"}, &InGameGUI::OnPauseButtonClick);
}

Plus10Text& buildPoints(Object& screen) {
    auto& points =
        floatingText<Plus10Text>(screen, "points", centre(0, 72, 200, 32), theme::kTitleSize, theme::kGold);
    // The centre lies 6 units below the holder's lower edge, so the word hangs under the number
    // and moves with it.
    points.scoreText = label(points.object(), "word", bottom(0, -6, 96, 16), {},
                             {.size = theme::kSmallSize, .bold = true, .onSky = true});
    return points;
}

InGameGUI& buildCommonParts(Engine& engine, std::string name) {
    auto& gui = screen(engine.interface(), std::move(name)).add<InGameGUI>();
    buildTopBar(gui);
    gui.plusText = buildPoints(gui.object());
    return gui;
}

ThumbButton buildFlareButton(InGameGUI& gui) {
    const ThumbButton flares = thumbButton(gui.object(), "flares", kThumb.x, "flare", theme::kDuels,
                                           &InGameGUI::EnablePlaneFlaresScript);
    // The tutorial calls it the F button.
    Object& glyph = iconOf(flares.button).object();
    // The icon and the letter share the face of the button: moved 10 to the right, the icon spans
    // -2 to 22, and the letter spans -22 to -2.
    glyph.size = {24, 24};
    glyph.position.x = 10;
    label(flares.button.object(), "letter", centre(-12, 3, 20, 32), "F", kTitle);
    return flares;
}

InGameGUI& buildCareerDisplay(Engine& engine, PlayerManager& player) {
    InGameGUI& gui = buildCommonParts(engine, "CareerDisplay");
    const ThumbButton flares = buildFlareButton(gui);
    player.FlareButtonGO = flares.button.object();
    player.flareCountText = flares.count;
    // Sits above the flare button, a little outwards: that button ends 156 units above the bottom
    // and this one starts at 172.
    player.extraFlaresbtn =
        button(gui.object(), "extraFlares", bottom(kThumb.x + 16, kThumb.y + 64, 32, 32),
               {.face = theme::chip(), .icon = "plus"}, call(gui, &InGameGUI::OnClickExtraFlaresBtn));
    buildObjectives(gui);
    buildExtraFlaresOffer(gui);
    buildCompletionPanel(gui);
    return gui;
}

// Makes the clock and the exit for one kind of match. They lie just where the common clock and the
// pause button are, so the panel is meant to take their place and starts hidden. The parts are
// returned together for the caller to store.
InGameGUI::MatchPanel buildMatchPanel(InGameGUI& gui, std::string name) {
    Object& root = group(gui.object(), std::move(name), belowEdgeIcons(gui.object()));
    root.setActive(false);
    Label& clock = counter(root, "clock", inBar(0, 88), "art/stopwatch", theme::kTitleSize);
    const Button& exit =
        button(root, "exit", kCornerButton, {.icon = "exit"}, call(gui, &InGameGUI::OnClickExitButton));
    Look::of(root).enlist(InGameGUI::kExitFace, exit.image());

    // Lies 10 units under the exit button and ends at the same right edge, 168 from the middle.
    Object& warning =
        panel(root, "quitWarning", top(120, -88, 96, 48), theme::plate(theme::kSurvival)).object();
    playOnShow(warning, animations::popIn());
    label(warning, "text", fill(4), Texts::areYouSureString, kStrong);
    return {root, clock, warning};
}

// The score takes the middle of the bar, the spot of the clock, with its caption 2 units beneath.
// It starts hidden because the other modes share this display.
void buildTournamentScore(InGameGUI& gui) {
    Object& root = *(gui.tournamentGo = group(gui.object(), "tournament", belowEdgeIcons(gui.object())));
    root.setActive(false);
    gui.tscoreText = counter(root, "score", inBar(0, 120), "art/trophy", theme::kTitleSize);
    label(root, "caption", top(0, -62, 120, 16), Texts::ScoreString,
          {.size = theme::kSmallSize, .bold = true, .onSky = true});
}

InGameGUI& buildModeDisplay(Engine& engine, PlayerManager& player) {
    InGameGUI& gui = buildCommonParts(engine, "ModeDisplay");
    const ThumbButton flares = buildFlareButton(gui);
    player.FlareButtonNC = flares.button;
    player.flareCountTextNC = flares.count;
    // The bonus seconds have a group of their own, outside the figures and the match panels, so
    // hiding one of those does not hide them. They start 4 units below the clock.
    Object& underClock = group(gui.object(), "underClock", belowEdgeIcons(gui.object()));
    gui.plusTimeText = floatingText<PlusTimerText>(underClock, "bonusSeconds", top(0, -72, 96, 32),
                                                   theme::kTitleSize, theme::kGoodText.dark);
    buildTournamentScore(gui);
    // The two panels are alike but separate, each with its own clock, exit and warning.
    gui.multiGo = buildMatchPanel(gui, "multiplayer");
    gui.duelsGo = buildMatchPanel(gui, "duel");
    return gui;
}

}  // namespace

// Fills both displays of the manager in one go. The player must already exist, since each display
// registers its flare button and count there.
void buildDisplays(Engine& engine, GUIManager& gui, PlayerManager& player) {
    gui.inGameGUIC = buildCareerDisplay(engine, player);
    gui.inGameGUI = buildModeDisplay(engine, player);
}

}  // namespace skyrend
