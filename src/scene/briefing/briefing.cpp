// Both briefings keep to the top and the bottom of the screen, so that the plane is seen flying between.

#include "scene/briefing/briefing.h"

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "engine/ui/stack.h"
#include "flow/gui_manager.h"
#include "flow/tall_screen.h"
#include "menus/pre_game_gui.h"
#include "scene/widgets/objective_widgets.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = PreGameGUI;
using Texts = LocalizationManager;

// The inner width leaves 12 on either side of the card: 328 - 2 * 12 = 304. The card's Stack is
// given the same 12, so the two should change together.
constexpr float kCardWidth = 328;
constexpr float kInnerWidth = 304;

// Makes what both briefings share: the screen, its fade-in and the action bar. Each call adds a
// PreGameGUI of its own, so handles filled for one briefing are not set in the other.
Gui& buildScreen(Engine& engine, std::string name) {
    Object& screen = ui::screen(engine.interface(), std::move(name));
    auto& gui = screen.add<Gui>();
    playOnShow(screen, animations::fadeIn());

    const ui::ActionBar bar =
        ui::actionBar(screen, ui::call(gui, &Gui::OnHomeButtonClick), ui::call(gui, &Gui::OnPlayButtonClick),
                      ui::call(gui, &Gui::OnShopButtonClick));
    Look& look = Look::of(screen);
    // Enlisting the three button images under their slots lets the look of this screen change
    // their faces later.
    look.enlist(Gui::kStartFace, bar.play.image());
    look.enlist(Gui::kShopFace, bar.shop.image());
    look.enlist(Gui::kHomeFace, bar.home.image());
    return gui;
}

/// A card that hangs from the top of the screen and is as long as what is put in it.
Object& buildCard(Object& screen) {
    Object& column = ui::group(screen, "column", ui::inset(0, notchDrop(screen.engine()), 0, 0));
    column.add<Stack>(Axis::vertical, 0, 16);
    Image& card = ui::panel(column, "card", ui::centre(0, 0, kCardWidth, 0));
    card.object().add<Stack>(Axis::vertical, 8, 12);
    // The face is enlisted with the screen's Look, while the card's own object is returned, so
    // callers add their content straight into the stack.
    Look::of(screen).enlist(Gui::kPanelFace, card);
    return card.object();
}

// The height is a parameter because the career has the pro mode row beneath the tip and the other
// briefing does not.
void buildTip(Gui& gui, float y) {
    Object& tip = ui::panel(gui.object(), "tip", ui::bottom(0, y, kCardWidth, 72)).object();
    Object& badge = ui::panel(tip, "badge", ui::left(36, 0, 56, 56), theme::well()).object();
    ui::icon(badge, "info", ui::centre(0, 9, 24, 24), theme::kAccentText);
    // In the light look the heading has the accent colour, in the dark one the plain text colour.
    Label& heading =
        ui::label(badge, "tipHeading", ui::centre(0, -15, 52, 16), Texts::PreGameTipHeadingTextString,
                  {.size = theme::kSmallSize,
                   .bold = true,
                   .color = Themed<Color>{theme::kAccentText.light, theme::kText.dark}});
    // Starts empty; the handle is kept so that a tip can be put in later.
    gui.tipText =
        ui::label(tip, "tipText", ui::inset(76, 6, 12, 6), "", {.align = Align::left, .color = theme::kText});
    Look::of(tip).enlist(Gui::kTipHeadingColor, heading);
    Look::of(tip).enlist(Gui::kTipColor, *gui.tipText);
}

/// One position of the switch: the knob at one end and the word at the other.
Object& buildSwitchState(Object& track, std::string name, float side, const std::string& word) {
    // With side 1 the knob is centred at 22 and reaches from 9 to 35, which leaves 3 to the end of
    // the 76 wide track at 38. The word is centred at -13 and reaches from -32 to 6, just short of
    // the knob. Side -1 mirrors both, so a wider track or knob needs new offsets here.
    const Face knob{.radius = 13, .shadow = 2};
    Object& state = ui::group(track, std::move(name));
    ui::panel(state, "knob", ui::centre(side * 22, 0, 26, 26), {knob, knob});
    ui::label(state, "word", ui::centre(-side * 13, 0, 38, 16), word,
              {.size = theme::kSmallSize, .bold = true});
    return state;
}

// The whole row is one button, so a tap on the name or the note counts as much as one on the
// switch, which has no handler of its own.
void buildProMode(Gui& gui) {
    Look& look = Look::of(gui.object());
    Object& row = ui::button(gui.object(), "proMode", ui::bottom(0, 124, kCardWidth, 56),
                             {.face = theme::panel()}, ui::call(gui, &Gui::OnProModeButtonClick))
                      .object();
    ui::icon(row, "bolt", ui::left(36, 0, 32, 32), Themed<Color>{theme::kDuels, theme::kGold});
    // The 96 on the right keeps the words clear of the switch: that is centred 50 from the edge
    // and 76 wide, so it reaches 88 inwards.
    look.enlist(Gui::kProModeColor, ui::label(row, "name", ui::inset(76, 8, 96, 28), Texts::proModeString,
                                              {.bold = true, .align = Align::left, .color = theme::kText}));
    look.enlist(Gui::kProModeNoteColor,
                ui::label(row, "note", ui::inset(76, 27, 96, 5), Texts::proModeDiscriptionString,
                          {.size = theme::kSmallSize, .align = Align::left, .color = theme::kMutedText}));

    const Face off{.fill = theme::kMutedText.light, .radius = 16};
    const Face on{.fill = theme::kGoodText.light, .radius = 16};
    // The same face is given for the light and the dark look, so the colour of the track tells on
    // from off and nothing else.
    look.define(Gui::kSwitchOffFace, {off, off});
    look.define(Gui::kSwitchOnFace, {on, on});
    gui.toggleBG = ui::panel(row, "switch", ui::right(-50, 0, 76, 32));
    // Both states lie on top of each other in the track, and neither is hidden here. The handles
    // are kept so that one can be shown at a time.
    gui.proModeOn = buildSwitchState(gui.toggleBG->object(), "on", 1, Texts::onString);
    gui.proModeOff = buildSwitchState(gui.toggleBG->object(), "off", -1, Texts::offString);
}

Gui& buildCareerBriefing(Engine& engine) {
    Gui& gui = buildScreen(engine, "Briefing");
    Object& card = buildCard(gui.object());
    Object& head = ui::group(card, "head", ui::centre(0, 0, kInnerWidth, 56));
    ui::picture(head, "picture", ui::left(30, 0, 60, 60), "art/mode-career");
    // The picture takes the first 60 of the head, so both texts start at 68. The level has the
    // line from 2 to 22 and the title the one from 22 to 54. The wide right margin of the level
    // leaves room for the tally in the upper corner.
    gui.levelText = ui::label(head, "level", ui::inset(68, 2, 84, 34), "",
                              {.bold = true, .align = Align::left, .color = theme::kAccentText});
    gui.MissionTitle =
        ui::label(head, "title", ui::inset(68, 22, 0, 2), "",
                  {.size = theme::kTitleSize, .bold = true, .align = Align::left, .color = theme::kText});
    Look::of(card).enlist(Gui::kTitleColor, *gui.MissionTitle);
    gui.objIndicatorGo = ui::objectiveTally(head, ui::right(0, 16, 0, 0));
    gui.objectives = ui::objectiveList(card, ui::centre(0, 0, kInnerWidth, 0));
    // Offsets run to the middle of a piece: the pro mode row at 124 covers 96 to 152, and the 72
    // high tip at 196 covers 160 to 232, which leaves 8 between them.
    buildTip(gui, 196);
    buildProMode(gui);
    return gui;
}

// Fills only the picture, name, info and tip. The level, title, objectives and pro mode handles
// stay unset in this PreGameGUI.
Gui& buildModeBriefing(Engine& engine) {
    Gui& gui = buildScreen(engine, "ModeBriefing");
    Object& card = buildCard(gui.object());
    // Survival's picture is only the first one; the handle lets it be exchanged for another
    // mode's.
    gui.modePicture = ui::picture(card, "picture", ui::centre(0, 0, 96, 96), "art/mode-survival");
    gui.ModeNameText = ui::label(card, "title", ui::centre(0, 0, kInnerWidth, 32), "", ui::kTitle);
    Object& well = ui::panel(card, "well", ui::centre(0, 0, kInnerWidth, 88), theme::well()).object();
    gui.InfoTextS = ui::label(well, "info", ui::inset(12, 6, 12, 6), "");
    // With no row beneath it the tip sits lower: at 132 its bottom edge is at 96, where the career
    // has that of its pro mode row.
    buildTip(gui, 132);
    return gui;
}

}  // namespace

void buildBriefings(Engine& engine, GUIManager& gui) {
    gui.preGameGUIO = buildModeBriefing(engine);
    gui.preGameGUI = buildCareerBriefing(engine);
}

}  // namespace skyrend
