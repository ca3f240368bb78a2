#include "scene/online/search_panels.h"

#include "engine/effects/animator.h"
#include "online/duels_pregame.h"
#include "online/multi_pregame.h"
#include "scene/online/match_widgets.h"
#include "scene/widgets/plane_icon_widget.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using namespace ui;

constexpr TextStyle kStatus{.size = theme::kHeadingSize, .bold = true, .color = theme::kText};
constexpr TextStyle kFound{.bold = true, .color = theme::kGoodText};

Object& buildCover(MatchLobby& lobby) {
    Object& cover = group(lobby.object(), "search");
    cover.setActive(false);
    playOnShow(cover, animations::fadeIn());
    cover.add<PointerTarget>();
    Look& look = Look::of(cover);
    look.bind(cover.add<Image>(), theme::page());

    Button& cancel = button(cover, "cancel", centre(0, -280, 168, 48),
                            {.icon = "close", .text = LocalizationManager::closeString},
                            call(lobby, &MatchLobby::OnClickCancleRequest));
    look.enlist(MatchLobby::kCancelFace, cancel.image());
    lobby.matchMakingGo = cover;
    lobby.backBtn = cancel.object();
    return cover;
}

/// The lines under the opponents; the second takes the cancel button's place once that is gone.
void buildStatusLines(MatchLobby& lobby, Object& parent) {
    lobby.matchStartsInText = label(parent, "status", centre(0, -224, 256, 48), {}, kStatus);
    lobby.matchFoundText = label(parent, "found", centre(0, -272, 328, 40), {}, kFound);
    Look::of(parent).enlist(MatchLobby::kPanelTextColor, *lobby.matchStartsInText);
}

void buildStake(MatchLobby& lobby, Object& parent, Place place) {
    Object& stake = panel(parent, "stake", place, theme::well()).object();
    label(stake, "caption", top(0, -11, place.size.x - 16, 14), LocalizationManager::betString, kNote);
    picture(stake, "coin", bottom(16 - place.size.x / 2, 17, 20, 20), "art/coin");
    lobby.betValueText = label(stake, "bet", inset(28, 20, 8, 6), {}, kHeading);
}

CompetitorView buildPlayerCard(MatchLobby& lobby, Object& parent) {
    Object& card = panel(parent, "player", centre(0, 272, 328, 64)).object();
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

void buildSearchPanel(MultiPregame& lobby) {
    Object& cover = buildCover(lobby);
    Object& match = group(cover, "match");
    lobby.onMatchGo = match;
    lobby.competitors.push_back(buildPlayerCard(lobby, match));

    Object& grid = panel(match, "opponents", centre(0, 9, 328, 386)).object();
    for (std::size_t index = 0; index < MultiPregame::kOpponents; ++index) {
        lobby.competitors.push_back(buildOpponentTile(grid, static_cast<int>(index)));
    }
    picture(match, "versus", centre(0, 220, 56, 56), "art/versus");

    buildStatusLines(lobby, cover);
    lobby.checkPlayerText = lobby.matchStartsInText;
    lobby.checkPlayerLoadingGo = spinner(cover, "loading", centre(-148, -224, 28, 28)).object();
}

void buildSearchPanel(DuelsPregame& lobby) {
    Object& cover = buildCover(lobby);

    Object& searching = panel(cover, "searching", centre(0, 32, 328, 336)).object();
    picture(searching, "art", top(0, -104, 160, 160), "art/mode-duels");
    lobby.checkPlayerGo = searching;
    lobby.checkPlayerText = label(searching, "status", top(0, -228, 296, 72), {}, kStatus);
    lobby.checkPlayerLoadingGo = spinner(searching, "loading", bottom(0, 44, 36, 36)).object();

    Object& match = group(cover, "match");
    Object& card = panel(match, "duelists", centre(0, 48, 328, 400)).object();
    playOnShow(card, animations::popIn());
    picture(card, "art", top(0, -72, 112, 112), "art/mode-duels");
    lobby.onMatchGo = match;
    lobby.competitors = {duelist(card, "player", centre(-88, -16, 128, 136)),
                         duelist(card, "opponent", centre(88, -16, 128, 136))};
    picture(card, "versus", centre(0, 4, 64, 64), "art/versus");
    buildStake(lobby, card, bottom(0, 56, 128, 48));
    buildStatusLines(lobby, match);
}

}  // namespace skyrend
