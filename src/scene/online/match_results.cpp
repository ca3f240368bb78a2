/*
 * Builds the screens shown after a multiplayer match and after a duel. Both start from buildFrame,
 * which makes the top bar, the verdict and the action bar and returns the page; the competitors
 * and the bet card are then laid on that page. Figures and names start empty, and their handles
 * are kept in the results object, its rows and, for a duel, its halves. Images and texts that
 * change with the look are enlisted under MatchResults keys.
 */
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "flow/gui_manager.h"
#include "online/duels_game_over.h"
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "scene/online/match_widgets.h"
#include "scene/online/online_scene.h"
#include "scene/widgets/plane_icon_widget.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using namespace ui;
using Texts = LocalizationManager;

constexpr TextStyle kLeftNote{.size = theme::kSmallSize, .align = Align::left, .color = theme::kMutedText};

// A list of colours addressed by the indices in kWonColor and kLostColor. It is sized by
// kWonColor.dark, which must stay the highest index used, because the square brackets do not check
// the range. Entries not set here keep the default colour.
std::vector<Color> titleTextColors() {
    std::vector<Color> colors(MatchResults::kWonColor.dark + 1);
    colors[MatchResults::kLostColor.light] = rgb(0xE8382E);  // one red serves both looks, in large type
    colors[MatchResults::kWonColor.light] = theme::kGoodText.light;
    colors[MatchResults::kWonColor.dark] = theme::kGoodText.dark;
    return colors;
}

// Prepares both outcomes at once: the trophies and the wrecks lie in the same places, in two
// groups, so the result is shown by having one group on and the other off.
void buildVerdict(MatchResults& results, Object& page) {
    Object& verdict = group(page, "verdict", centre(0, 226, 328, 56));
    playOnShow(verdict, animations::popIn());
    results.titleText = label(verdict, "title", centre(0, 0, 200, 44), {}, {.size = 32, .bold = true});
    results.titleTextColors = titleTextColors();
    results.wonArt = group(verdict, "won");
    results.lostArt = group(verdict, "lost");
    // The title covers -100 to 100 and the pictures 104 to 160 on either side, so they clear it by
    // 4 and stay inside the 328 wide group.
    for (const float side : {-132.0F, 132.0F}) {
        picture(*results.wonArt, "art", centre(side, 0, 56, 56), "art/trophy");
        picture(*results.lostArt, "art", centre(side, 0, 56, 56), "art/wreck");
    }
}

/// Everything but the competitors and the bet; gives the page that those go on.
Object& buildFrame(MatchResults& results, const std::string& title, Color color) {
    Object& root = results.object();
    Look& look = Look::of(root);
    // The backdrop serves as the page, and all later parts are its children, so they lie on top of
    // it.
    Object& page = backdrop(root, theme::page()).object();
    results.topBar = group(page, "topBar");
    titlePlate(*results.topBar, title, color);
    results.playerCoinsText =
        coinCounter(*results.topBar, call(results, &MatchResults::OnCoinsPlusButtonClick)).amount;
    buildVerdict(results, page);

    const ActionBar bar =
        actionBar(page, call(results, &MatchResults::OnClickHome), call(results, &MatchResults::OnClickPlay),
                  call(results, &MatchResults::OnClickShop));
    look.enlist(MatchResults::kStartFace, bar.play.image());
    look.enlist(MatchResults::kHomeFace, bar.home.image());
    look.enlist(MatchResults::kShopFace, bar.shop.image());
    return page;
}

// Gives back the card so that the caller may add to it: the multiplayer results put a line of
// information at its foot, while the duel, with a card 56 high instead of 96, adds nothing.
Object& buildBetCard(MatchResults& results, Object& page, Place place) {
    Image& card = panel(page, "betCard", place);
    results.betText = label(card.object(), "betCaption", top(-76, -28, 136, 40), {},
                            {.size = theme::kHeadingSize, .bold = true, .color = theme::kText});
    results.betAmtText = coinFigure(card.object(), "amount", {0, 0.5F}, {72, -28});
    // The look is reached through the page here, unlike in buildFrame, which uses the root.
    Look::of(page).enlist(MatchResults::kBetFace, card);
    Look::of(page).enlist(MatchResults::kTextColor, *results.betText);
    return card.object();
}

// Builds one competitor's line and returns its handles. From the left, the rank covers 4 to 32,
// the plane 34 to 74, the name 82 to 202 and the country 204 to 240, with the hits below the last
// two. In a row 312 wide the score covers 246 to 302, so a wider name would run into the country.
CompetitorView buildRow(Object& list, std::size_t slot, Place place) {
    Object& row = panel(list, "row" + std::to_string(slot), place,
                        slot == kPlayerSlot ? theme::highlight() : theme::well())
                      .object();
    return {.root = row,
            .plane = planeIcon(row, "plane", left(54, 0, 40, 40)),
            .rank = label(row, "rank", left(18, 0, 28, 20), {}, kStrong),
            .name = outsideText(row, "name", left(142, 9, 120, 18), {.bold = true, .align = Align::left}),
            .country = outsideText(row, "country", left(222, 9, 36, 14), kLeftNote),
            .score = outsideText(row, "score", right(-38, 0, 56, 24),
                                 {.size = theme::kHeadingSize, .bold = true, .align = Align::right}),
            .missilesHitLine = outsideText(row, "hits", left(162, -10, 160, 14), kLeftNote)};
}

MultiGameOver& buildMultiResults(Engine& engine) {
    auto& results = screen(engine.interface(), "MultiResults").add<MultiGameOver>();
    quietAtFirst(results.object());
    Object& page = buildFrame(results, Texts::multiplayerTitleString, theme::kMultiplayer);
    panel(page, "listCard", centre(0, 40, 328, 288));
    // All rows are made at the centre, one upon another, and must be given their places once the
    // ranking is known. They are children of the page, not of the list card, so their positions
    // count from the page's middle.
    for (std::size_t slot = 0; slot <= MultiPregame::kOpponents; ++slot) {
        results.rows.push_back(buildRow(page, slot, centre(0, 0, 312, 50)));
    }
    results.betAmtInfoText = label(buildBetCard(results, page, centre(0, -168, 328, 96)), "betInfo",
                                   bottom(0, 28, 296, 40), {}, {.color = theme::kMutedText});
    return results;
}

// Writes three lines of figures, with the caption in the middle and a figure under each duelist.
// The halves must be filled beforehand, since the name and x position of their roots are read
// here.
void buildComparison(DuelsGameOver& results, Object& card) {
    struct Line {
        const std::string& caption;
        const char* name;
        // A pointer to a member tells which handle of CompetitorView the line fills, so one loop
        // can serve score, hits and deaths.
        Handle<Label> CompetitorView::*figure;
    };
    // Counts up from the card's lower edge: the lines come at 60, 40 and 20.
    float y = 60;
    for (const Line& line : {Line{Texts::ScoreString, "score", &CompetitorView::score},
                             Line{Texts::hitString, "hits", &CompetitorView::missilesHit},
                             Line{Texts::deathString, "deaths", &CompetitorView::deaths}}) {
        label(card, "caption", bottom(0, y, 112, 16), line.caption, kNote);
        for (CompetitorView& half : results.halves) {
            // Sets the chosen handle in the stored half itself, which is why the loop takes the
            // halves by reference.
            half.*line.figure = outsideText(card, half.root->name + "-" + line.name,
                                            bottom(half.root->position.x, y, 56, 18), kStrong);
        }
        y -= 20;
    }
}

DuelsGameOver& buildDuelResults(Engine& engine) {
    auto& results = screen(engine.interface(), "DuelResults").add<DuelsGameOver>();
    quietAtFirst(results.object());
    Object& page = buildFrame(results, Texts::duelsString, theme::kDuels);

    Object& card = panel(page, "duelists", centre(0, 80, 328, 224)).object();
    // The two halves mirror each other at 88 from the middle. The assignment replaces the whole
    // set, so it has to come before buildComparison adds its figures.
    results.halves = {duelist(card, "player", top(-88, -80, 128, 136)),
                      duelist(card, "opponent", top(88, -80, 128, 136))};
    picture(card, "versus", top(0, -60, 64, 64), "art/versus");
    buildComparison(results, card);

    Object& list = panel(page, "listCard", centre(0, -98, 328, 116)).object();
    // The first row, slot 0, is the upper one. Rows 48 high at 26 and -26 cover 2 to 50 on either
    // side of the middle, which leaves 4 between them and 8 to the edges of the card.
    for (const float y : {26.0F, -26.0F})
        results.rows.push_back(buildRow(list, results.rows.size(), centre(0, y, 312, 48)));
    // The three cards are stacked with gaps of 8: the duelists end at -32, the list covers -40 to
    // -156 and the bet card -164 to -220. A change to one height means moving the cards below it.
    buildBetCard(results, page, centre(0, -192, 328, 56));
    return results;
}

}  // namespace

// Both screens are built up front and handed to the GUI manager, which must therefore outlast
// neither build call but be ready to take the two handles.
void buildMatchResults(Engine& engine, GUIManager& gui) {
    gui.multiGameOver = buildMultiResults(engine);
    gui.duelsGameOver = buildDuelResults(engine);
}

}  // namespace skyrend
