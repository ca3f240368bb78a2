/*
 * Lays out a run's progress display: objective rows on the left, the level's plate and the
 * objective dots on the right, and a hint card beneath the rows. buildObjectives creates one area
 * below the edge icons and hangs the parts in it. Handles to the parts go into InGameGUI and
 * ObjectiveOverlay, through which their contents can be changed later. Plates and words are also
 * enlisted with the screen's Look under InGameGUI keys, so a new label or plate has to be enlisted
 * to join them.
 */
#include "engine/effects/animator.h"
#include "engine/ui/stack.h"
#include "playfield/plus_texts.h"
#include "run/objective_overlay.h"
#include "scene/display/display_parts.h"
#include "scene/widgets/objective_widgets.h"
#include "text/localization_manager.h"

namespace skyrend::display {
namespace {

using namespace ui;

// The middle of the first row, counted from the area's top. The column therefore begins half a row
// higher, at 70 - 11 = 59 down, and the level's plate stands at the same height as the first row.
constexpr float kFirstRowY = -70;
constexpr float kRowGap = 3;
constexpr float kRowHeight = 22;
// The right edge that the level's plate and the dots share: the plate is 106 wide and centred at
// 168 - 53 = 115, so it ends at 168. The rows mirror this on the left, from -168 to -6.
constexpr float kRightEnd = 168;
/// The edge icons pass over this much of a plate's outer end, so it holds a glyph and no words.
constexpr float kIconLane = 29;
constexpr float kTickSwell = 1.6F;
constexpr Themed<Color> kInk{kWhite, theme::kText.dark};

// The colour in the given style is overwritten with kInk, so passing another one has no effect.
Label& objectiveLabel(Object& parent, std::string name, Place place, TextStyle style) {
    style.color = kInk;
    Label& words = label(parent, std::move(name), place, {}, style);
    Look::of(parent).enlist(InGameGUI::kObjectiveColor, words);
    return words;
}

ObjectiveOverlay::Row buildRow(Object& rows, std::size_t index) {
    Object& row = group(rows, "row" + std::to_string(index), top(-87, 0, 162, kRowHeight));
    auto& plate = row.add<Image>();
    // A met objective's tick swells in its place: the row keeps the column's edge and width.
    Image& glyph = icon(row, "clock", left(15, 0, 14, 14));
    glyph.object().add<Animator>().define(ObjectiveOverlay::kComplete, animations::bump(kTickSwell));
    // Name and value share one rectangle and are kept apart only by their alignment. It is 162 -
    // 29 - 8 = 125 wide, which the two texts must fit together.
    const Place words = inset(kIconLane, 2, 8, 2);
    return {plate, glyph,
            objectiveLabel(row, "name", words, {.size = theme::kSmallSize, .align = Align::left}),
            objectiveLabel(row, "value", words,
                           {.size = theme::kSmallSize, .bold = true, .align = Align::right})};
}

ObjectiveOverlay& buildOverlay(Object& area, Object& column) {
    Object& rows = group(column, "objectives", {.stretch = {1, 0}});
    rows.add<Stack>(Axis::vertical, kRowGap);
    auto& overlay = rows.add<ObjectiveOverlay>();
    overlay.openFace = theme::chip();
    // Copied from the light half of the open face, so that the two differ in nothing but the fill.
    overlay.doneFace = overlay.openFace.light;
    overlay.doneFace.fill = theme::kGoodText.light;
    for (std::size_t i = 0; i < overlay.rows.size(); ++i) overlay.rows[i] = buildRow(rows, i);

    // Under the level, clear of the rows when they swell on completion.
    overlay.objIndicatorGo = objectiveDots(area, top(kRightEnd, kFirstRowY - kRowHeight - kRowGap, 0, 0));
    Object& dots = overlay.objIndicatorGo->object();
    dots.add<Animator>().define(ObjectiveOverlay::kScale, animations::bump(1.4F));
    Look::of(area).enlist(InGameGUI::kIndicatorFace, *dots.get<Image>());
    return overlay;
}

void buildLevel(InGameGUI& gui, Object& area) {
    Look& look = Look::of(gui.object());
    gui.levelbg = panel(area, "level", top(kRightEnd - 53, kFirstRowY, 106, kRowHeight), theme::chip());
    icon(gui.levelbg->object(), "flag", right(-16, 0, 14, 14));
    gui.currentLevel = label(gui.levelbg->object(), "text", inset(8, 2, kIconLane, 2), {},
                             {.size = theme::kSmallSize, .bold = true, .color = kInk});
    look.enlist(InGameGUI::kLevelFace, *gui.levelbg);
    look.enlist(InGameGUI::kLevelColor, *gui.currentLevel);
}

/// A card under an arrow that points up at the rows.
Object& buildHint(Object& column) {
    const Face dark{.fill = theme::kNavy, .radius = 16, .edge = theme::kGold, .outline = 2};
    Object& hint = group(column, "hint", top(-16, 0, 304, 106));
    playOnShow(hint, animations::popIn());
    icon(hint, "back", top(-78, -10, 22, 22), Themed<Color>{theme::kNavy, theme::kGold}).object().rotation =
        90;
    // The same face serves both themes, so the card stays navy in either.
    Object& card = panel(hint, "card", inset(0, 20, 0, 0), {dark, dark}).object();
    objectiveLabel(card, "text", inset(12, 8, 12, 8), kStrong).text =
        LocalizationManager::objectiveOverlayPopupString;
    return hint;
}

}  // namespace

void buildObjectives(InGameGUI& gui) {
    Object& screen = gui.object();
    Object& area = group(screen, "progress", belowEdgeIcons(screen));
    buildLevel(gui, area);
    // The rows go into the column before the hint, and the stack keeps them in that order.
    Object& column = group(area, "column", inset(0, -kFirstRowY - kRowHeight / 2, 0, 0));
    column.add<Stack>(Axis::vertical, kRowGap);
    gui.objectiveOverlay = buildOverlay(area, column);
    gui.overlayPopupGo = buildHint(column);
    floatingText<ObjectiveCompleteText>(screen, "announcement", centre(0, 108, 336, 28), theme::kHeadingSize,
                                        kWhite);
}

}  // namespace skyrend::display
