/*
 * Builds the cover that lies over a lobby during the search, in one form for several opponents and
 * one for a duel. Both overloads call buildCover first, fill the column it made and finish with
 * the line for a found match. The helpers store the parts they make in the lobby's fields, or
 * return them for the overload to store, so the lobby can change them later without looking them
 * up.
 */
#include "scene/online/search_panels.h"

#include "engine/effects/animator.h"
#include "engine/ui/stack.h"
#include "flow/tall_screen.h"
#include "online/duels_pregame.h"
#include "online/multi_pregame.h"
#include "scene/online/match_widgets.h"
#include "scene/widgets/cover.h"
#include "scene/widgets/plane_icon_widget.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using namespace ui;

constexpr TextStyle kStatus{.size = theme::kHeadingSize, .bold = true, .color = theme::kText};
constexpr TextStyle kFound{.size = theme::kHeadingSize, .bold = true, .onSky = true};
/// What the lobby's top bar and the cancel button leave of the screen.
constexpr float kBelowTopBar = 64;
// The cancel button is centred 40 above the bottom edge and 48 tall, so it ends at 64 and leaves 8
// units free below the column.
constexpr float kAboveCancel = 72;

/// Lies over the lobby's cards and buttons but keeps its sky, title and coins; the rest goes in `column`.
Object& buildCover(MatchLobby& lobby, std::vector<Handle<Object>> lobbyParts) {
    Object& cover = group(lobby.object(), "search");
    cover.setActive(false);
    playOnShow(cover, animations::fadeIn());
    cover.add<PointerTarget>();
    cover.add<Cover>().covered = std::move(lobbyParts);
    // The column has to be the first child of the cover, ahead of the cancel button, because
    // columnOf finds it by position.
    group(cover, "column", inset(0, kBelowTopBar + notchDrop(lobby.engine()), 0, kAboveCancel));

    Button& cancel = button(cover, "cancel", bottom(0, 40, 168, 48),
                            {.icon = "close", .text = LocalizationManager::closeString},
                            call(lobby, &MatchLobby::OnClickCancleRequest));
    Look::of(cover).enlist(MatchLobby::kCancelFace, cancel.image());
    lobby.matchMakingGo = cover;
    lobby.backBtn = cancel.object();
    return cover;
}

// Takes the first child without a check, so the cover must come from buildCover and nothing may be
// added to it before the column.
Object& columnOf(Object& cover) {
    return *cover.children().front();
}

/// A card for a line of news, with the spinner, when there is one, right beside its words. The two stand
/// together in the middle, and the words alone once the spinner has gone.
Label& statusBar(MatchLobby& lobby, Object& parent, Place place, bool spins) {
    constexpr float kSpinner = 26;
    constexpr float kSpinnerGap = 5;
    constexpr float kMargin = 16;
    Object& bar = panel(parent, "statusBar", place).object();
    // Leaves 4 units above and below the row, the same as the inset of the form without a spinner.
    const float height = place.size.y - 8;
    if (!spins) {
        Label& status = label(bar, "status", inset(kMargin, 4, kMargin, 4), {}, kStatus);
        Look::of(parent).enlist(MatchLobby::kPanelTextColor, status);
        return status;
    }
    // The row is given no width; the Stack sets the spinner and the words side by side in it.
    Object& row = group(bar, "row", centre(0, 0, 0, height));
    row.add<Stack>(Axis::horizontal, kSpinnerGap);
    // The lobby has one field for a spinner, so a second bar built with one would replace the
    // first here.
    lobby.checkPlayerLoadingGo = spinner(row, "loading", centre(0, 0, kSpinner, kSpinner)).object();
    // The widest the words may be: in a bar of 256 that is 256 - 32 - 26 - 5 = 193, which leaves
    // the margin of 16 at both ends while the spinner is there.
    const float words = place.size.x - 2 * kMargin - kSpinner - kSpinnerGap;
    Label& status = label(row, "status", centre(0, 0, words, height), {}, kStatus);
    Look::of(parent).enlist(MatchLobby::kPanelTextColor, status);
    return status;
}

/// The line that takes the cancel button's place once that is gone.
void buildFoundLine(MatchLobby& lobby, Object& cover) {
    // Stands at the same height as the cancel button and starts without text, so nothing covers
    // the button until words are put in.
    lobby.matchFoundText = label(cover, "found", bottom(0, 40, 328, 40), {}, kFound);
}

void buildStake(MatchLobby& lobby, Object& parent, Place place) {
    Object& stake = panel(parent, "stake", place, theme::well()).object();
    label(stake, "caption", top(0, -11, place.size.x - 16, 14), LocalizationManager::betString, kNote);
    // The place is measured from the middle of the bottom edge, so half the width is taken off to
    // put the coin 16 from the left. In a stake 96 wide x is 16 - 48 = -32; the coin then ends at
    // 26, just before the figure at 28.
    picture(stake, "coin", bottom(16 - place.size.x / 2, 17, 20, 20), "art/coin");
    lobby.betValueText = label(stake, "bet", inset(28, 20, 8, 6), {}, kHeading);
}

// The card is one row: picture, plane and names end at 220 and the stake starts at 224. The view's
// root is left at its default, unlike that of a duelist.
CompetitorView buildPlayerCard(MatchLobby& lobby, Object& parent) {
    Object& card = panel(parent, "player", top(0, -32, 328, 64)).object();
    buildStake(lobby, card, right(-56, 0, 96, 48));
    return {.plane = planeIcon(card, "plane", left(76, 0, 44, 44)),
            .picture = picture(card, "picture", left(30, 0, 40, 40), "art/avatar"),
            .name = outsideText(card, "name", left(162, 8, 116, 18), {.bold = true, .align = Align::left}),
            .country =
                outsideText(card, "country", left(162, -10, 116, 14),
                            {.size = theme::kSmallSize, .align = Align::left, .color = theme::kMutedText})};
}

CompetitorView buildOpponentTile(Object& grid, int index) {
    constexpr int kColumns = 4;
    // Fills the grid row by row. Index 5 gives column 1 and row 1, so the tile \"opponent6\" is
    // centred at x = -117 + 78 = -39 and y = -44 - 61 = -105.
    const Vec2 cell{index % kColumns, index / kColumns};
    Object& tile = panel(grid, "opponent" + std::to_string(index + 1),
                         top(-117 + 78 * cell.x, -44 - 61 * cell.y, 74, 57), theme::well())
                       .object();
    return {
        .plane = planeIcon(tile, "plane", centre(-14, 8, 30, 30)),
        .picture = picture(tile, "picture", centre(20, 16, 16, 16), "art/avatar"),
        .name = outsideText(tile, "name", bottom(0, 11, 68, 14), {.size = theme::kSmallSize, .bold = true}),
        .country = outsideText(tile, "country", centre(20, 0, 28, 14), kNote)};
}

}  // namespace

void buildSearchPanel(MultiPregame& lobby, std::vector<Handle<Object>> lobbyParts) {
    Object& cover = buildCover(lobby, std::move(lobbyParts));
    // The sum of the parts and the gaps of 8 between them: card 64, grid 382 and status bar 36
    // make 482, and 16 more make 498. Change one of them and this has to follow.
    constexpr float kHeight = 498;
    Object& match = group(columnOf(cover), "match", centre(0, 0, 328, kHeight));
    lobby.onMatchGo = match;
    // The player goes in first, so the opponent of tile i is entry i + 1 of the competitors.
    lobby.competitors.push_back(buildPlayerCard(lobby, match));

    // A sixth row would be centred 44 + 5 * 61 = 349 below the top and end at 377.5, so the panel
    // has room for 24 tiles; more opponents need a taller one.
    Object& grid = panel(match, "opponents", top(0, -263, 328, 382)).object();
    for (std::size_t index = 0; index < MultiPregame::kOpponents; ++index) {
        lobby.competitors.push_back(buildOpponentTile(grid, static_cast<int>(index)));
    }
    picture(match, "versus", top(0, -70, 48, 48), "art/versus");

    lobby.matchStartsInText = statusBar(lobby, match, bottom(0, 18, 256, 36), true);
    // One label serves for both the search and the start of the match, since this lobby has a
    // single status bar. The duel has one for each.
    lobby.checkPlayerText = lobby.matchStartsInText;
    buildFoundLine(lobby, cover);
}

void buildSearchPanel(DuelsPregame& lobby, std::vector<Handle<Object>> lobbyParts) {
    Object& cover = buildCover(lobby, std::move(lobbyParts));
    Object& column = columnOf(cover);

    // The duel has two panels in the same column, this one for the search and \"match\" for the
    // pair once found. Neither is hidden here; the lobby gets a handle to each.
    Object& searching = panel(column, "searching", centre(0, 0, 328, 304)).object();
    picture(searching, "art", top(0, -104, 160, 160), "art/mode-duels");
    lobby.checkPlayerGo = searching;
    lobby.checkPlayerText = statusBar(lobby, searching, bottom(0, 52, 264, 44), true);

    Object& match = group(column, "match");
    Object& card = panel(match, "duelists", centre(0, 28, 328, 400)).object();
    playOnShow(card, animations::popIn());
    picture(card, "art", top(0, -72, 112, 112), "art/mode-duels");
    lobby.onMatchGo = match;
    lobby.competitors = {duelist(card, "player", centre(-88, -16, 128, 136)),
                         duelist(card, "opponent", centre(88, -16, 128, 136))};
    // The plates of the two duelists end 88 - 56 = 32 units from the middle, so this picture of 64
    // exactly fills the space between them, level with their centres.
    picture(card, "versus", centre(0, 4, 64, 64), "art/versus");
    buildStake(lobby, card, bottom(0, 56, 128, 48));
    // Built without a spinner, so checkPlayerLoadingGo still points to the one in the search
    // panel.
    lobby.matchStartsInText = statusBar(lobby, match, bottom(0, 22, 256, 36), false);
    buildFoundLine(lobby, cover);
}

}  // namespace skyrend
