/*
 * Builds the score displays seen during a match: a header for the player's own score, a ranking
 * for multiplayer and two rows for a duel. The widgets hang on the roots that the in-game GUI
 * already has, so that GUI must be built first. Handles are gathered in CompetitorView values,
 * which the two game managers keep as header and rows. A row's index is its competitor slot, and
 * kPlayerSlot marks the player's own.
 */
#include "flow/gui_manager.h"
#include "online/duels_game_manager.h"
#include "online/multi_game_manager.h"
#include "online/multi_pregame.h"
#include "playfield/plus_texts.h"
#include "run/in_game_gui.h"
#include "scene/online/match_widgets.h"
#include "scene/online/online_scene.h"
#include "scene/widgets/plane_icon_widget.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using namespace ui;

constexpr TextStyle kName{.size = theme::kSmallSize, .bold = true, .align = Align::left};
constexpr TextStyle kFigure{.bold = true, .align = Align::right};

enum class Chip { plain, gold };

// Gold uses one face for both looks. The radius is set last because the gold face replaces the
// whole chip, including any radius it had.
Themed<Face> chip(Chip kind) {
    Themed<Face> face = theme::chip();
    if (kind == Chip::gold) face.light = face.dark = {.fill = theme::kGold, .ink = theme::kNavy};
    face.light.radius = face.dark.radius = 10;
    return face;
}

/// A gain or loss, with the word for score, on a plate: neither colour reads on the sky.
PlusScoreText& buildChange(Object& parent, Place place, float size) {
    Object& holder = group(parent, "change", place);
    // Half the height as radius gives the plate fully round ends.
    const Face ground{.fill = rgb(0x0A1220), .radius = place.size.y / 2};
    panel(holder, "plate", fill(), {ground, ground});
    auto& change = holder.add<PlusScoreText>();
    change.plusColor = theme::kGoodText.dark;
    change.minusColor = theme::kBadText.dark;
    constexpr TextStyle kWord{.size = theme::kSmallSize, .bold = true, .align = Align::left};
    // Without a separate caption, writtenScoretext is left unset and the one label takes the plate
    // less 6 on either side.
    if (!pointsHaveACaption()) {
        // The word is written with the figure, and the two take the whole plate.
        change.text = label(holder, "figure", inset(6, 0, 6, 0), {}, {.size = size, .bold = true});
        change.text->mayBeCut = true;
        return change;
    }
    // With a size of 10 the split is at 22: the figure covers 4 to 22, aligned right, and the word
    // starts at 26, so 4 units part them.
    const float split = 2.2F * size;
    // The two meet at the split, a blank apart, so that a short word stays beside its figure.
    change.writtenScoretext = label(holder, "word", inset(split + 4, 0, 2, 0), {}, kWord);
    change.text = label(holder, "figure", left(split / 2 + 2, 0, split - 4, place.size.y), {},
                        {.size = size, .bold = true, .align = Align::right});
    change.text->mayBeCut = true;
    return change;
}

CompetitorView buildHeader(Object& root) {
    Object& own = panel(root, "own", top(-108, -32, 112, 44), chip(Chip::plain)).object();
    label(own, "caption", left(32, -9, 48, 14), LocalizationManager::ScoreString,
          {.size = theme::kSmallSize, .align = Align::left});
    // The root, rank and plane handles are left at their defaults here. The change sits on the
    // root beside the plate, not inside it, so hiding the plate does not hide the change.
    return {.name = outsideText(own, "name", top(0, -12, 96, 14), kName),
            .score = label(own, "score", right(-32, -9, 48, 22), {},
                           {.size = theme::kHeadingSize, .bold = true, .align = Align::right}),
            .change = buildChange(root, top(84, -32, 74, 22), theme::kBodySize)};
}

CompetitorView buildRow(Object& list, std::size_t slot, Place place) {
    Object& row =
        panel(list, "row" + std::to_string(slot), place, chip(slot == kPlayerSlot ? Chip::gold : Chip::plain))
            .object();
    // The name starts at 30, which keeps the left end free for what the callers add: a rank from 4
    // to 28 in the ranking, or a plane from 3 to 27 in a duel.
    return {.root = row,
            .name = outsideText(row, "name", inset(30, 4, 38, 4), kName),
            .score = outsideText(row, "score", right(-22, 0, 32, 18), kFigure),
            .change = buildChange(row, right(42, 0, 76, 18), theme::kBodySize)};
}

// The scorer parks the rows that are out of the running above the window.
void buildRanking(MultiGameManager& scorer) {
    // The window reaches from 62 to 206 below the top of the screen, and clipping hides whatever
    // of the list lies outside it.
    Object& window = group(scorer.object(), "ranking", top(0, -134, 360, 144));
    window.clipsChildren = true;
    // The list's origin is 37 above the window's upper edge. A row 24 high at y = 0 covers 25 to
    // 49 above that edge, so all rows start out of sight until they are moved down.
    Object& list = group(window, "list", top(-92, 37, 0, 0));
    // Runs up to and including kOpponents, which makes one row for the player on top of those for
    // the opponents.
    for (std::size_t slot = 0; slot <= MultiPregame::kOpponents; ++slot) {
        CompetitorView row = buildRow(list, slot, centre(0, 0, 144, 24));
        row.rank =
            label(*row.root, "rank", left(16, 0, 24, 14), {}, {.size = theme::kSmallSize, .bold = true});
        scorer.rows.push_back(row);
    }
}

void buildDuelists(DuelsGameManager& scorer) {
    for (const float y : {-78.0F, -110.0F}) {
        // The slot is the number of rows so far, so the upper row is slot 0 and the lower one slot
        // 1; the push must come after the row is built. At 32 apart and 28 high they leave a gap
        // of 4.
        CompetitorView row = buildRow(scorer.object(), scorer.rows.size(), top(-92, y, 144, 28));
        row.plane = planeIcon(*row.root, "plane", left(15, 0, 24, 24));
        scorer.rows.push_back(row);
    }
}

}  // namespace

void buildMatchPanels(GUIManager& gui) {
    // Each manager is added to its mode's own root, so it shares that root's active state with the
    // widgets beneath it.
    auto& multi = gui.inGameGUI->multiGo.root->add<MultiGameManager>();
    multi.header = buildHeader(multi.object());
    buildRanking(multi);

    auto& duel = gui.inGameGUI->duelsGo.root->add<DuelsGameManager>();
    duel.header = buildHeader(duel.object());
    buildDuelists(duel);
}

}  // namespace skyrend
