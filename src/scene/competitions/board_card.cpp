// The card of a board with its messages and its award, which fit a card of 296 by 280 units.

#include "competitions/xmas_leaderboard_data.h"
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "scene/competitions/board_widgets.h"
#include "scene/competitions/competitions_scene.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace ui {
namespace {

using Texts = LocalizationManager;

constexpr float kTextWidth = 264;
constexpr float kSecondsPerTurnOfRays = 24;

// Builds the state that a board starts in: this group stays active, while the award and the
// ranking are hidden as they are built. The trophy and the count share one place, and the count is
// built later so that it lies over the picture.
void addInfo(BoardPanel& board, Action retry) {
    constexpr Place kEmblem = centre(0, 64, 104, 104);
    Object& info = group(board.object(), "info");
    board.infoGo = info;
    board.infoImg = picture(info, "picture", kEmblem, "art/trophy");
    board.loading = spinner(info, "loading", centre(0, 40, 48, 48)).object();
    board.countText =
        label(info, "count", kEmblem, "", {.size = 64, .bold = true, .color = theme::kGoldText});
    board.infoText = label(info, "message", centre(0, -34, kTextWidth, 76), "");
    board.loading->setActive(false);
    // Without an action there is no button at all, and retryBtn is left as the panel made it. What
    // every board needs has to be set above this return.
    if (!retry) return;
    board.retryBtn =
        button(info, "postAgain", centre(0, -104, 96, 48), {.icon = "retry"}, std::move(retry)).object();
    board.retryBtn->setActive(false);
}

void addAward(BoardPanel& board, Action claim) {
    Object& award = group(board.object(), "award");
    award.setActive(false);
    // The animation is tied to being shown, so the award pops in whenever the board activates it.
    playOnShow(award, animations::popIn());
    board.rewardGo = award;

    // The trophy takes whatever height the words and the button leave.
    Object& stage = group(award, "stage", inset(16, 8, 16, 184));
    // The rays come before the trophy so that they turn behind it. The stage ends 184 units above
    // the card's bottom, just where the line for the place begins: its centre is at 168 and half
    // its height is 16.
    rays(stage, fill(), {theme::kGold, theme::kGold}, kSecondsPerTurnOfRays);
    board.rankImg = panel(stage, "trophy", {.stretch = {0.76F, 0.76F}}, theme::picture("art/trophy"));

    board.placeText = outsideText(award, "place", bottom(0, 168, kTextWidth, 32), kTitle);
    board.rewardInfoText = outsideText(award, "sentence", bottom(0, 136, kTextWidth, 36), kBody);
    Object& purse = panel(award, "purse", bottom(0, 96, 136, 40), theme::well()).object();
    picture(purse, "coin", left(24, 0, 28, 28), "art/coin");
    board.rewardCoinsText = outsideText(purse, "winnings", inset(42, 4, 10, 4),
                                        {.size = theme::kTitleSize, .bold = true, .color = theme::kGoldText});

    // The ring shows once the button that covers it is gone.
    spinner(award, "claiming", bottom(0, 40, 28, 28));
    // The button spans 14 to 66 units above the bottom and the purse starts at 76, which leaves a
    // gap of 10.
    board.claimGo =
        button(award, "claim", bottom(0, 40, 184, 52),
               {theme::coloured(theme::kTimeAttack), "gift", Texts::claimString}, std::move(claim))
            .object();
}

}  // namespace

// Puts the three states of a board on one card: info, award and ranking, each a group over the
// whole card. The panel component has to be added first, since the helpers store their parts in
// its fields.
BoardPanel& boardPanel(Object& parent, Place place, Competition competition, Action claim, Action retry) {
    auto& board = panel(parent, "board", place).object().add<BoardPanel>();
    // The two messages are chosen by different tests. The events board, for one, connects with the
    // leaderboard's words but reports a lost connection with the tournament's.
    board.connectingMessage = competition == Competition::tournament ? Texts::connectingToTournamentMsg
                                                                     : Texts::connectingToLeaderboardMsg;
    board.offlineMessage =
        competition == Competition::christmas ? Texts::couldNotConnectString : Texts::tournamentNoInternetMsg;
    addInfo(board, std::move(retry));
    addAward(board, std::move(claim));
    ranking(board, competition);
    return board;
}

BoardPanel& christmasBoard(Object& parent, Place place, Action claim, Action retry) {
    return boardPanel(parent, place, Competition::christmas, std::move(claim), std::move(retry));
}

RewardNotice& rewardNotice(Object& parent) {
    Themed<Face> face = theme::highlight();
    face.light.shadow = face.dark.shadow = 8;
    // Over the board's trophy: clear of its tabs or ribbon, of the buttons and of the words under the trophy.
    constexpr float kOverTheTrophy = 60;
    // The card is 56 high around a centre 60 above the parent's middle, so it covers the band from
    // 32 to 88 above it.
    Object& card = panel(parent, "rewardPopup", centre(0, kOverTheTrophy, 328, 56), face).object();
    card.setActive(false);
    card.add<PointerTarget>();  // while it lies over the tabs, a tap on it must not switch them unseen
    playOnShow(card, animations::popIn());
    picture(card, "picture", left(36, 0, 48, 48), "art/coins-pile");
    auto& notice = card.add<RewardNotice>();
    notice.rewardText = label(card, "message", inset(68, 4, 16, 4), "", kHeading);
    return notice;
}

}  // namespace ui

XmasLeaderboardData& buildChristmasBoardData(Engine& engine) {
    // The data and its client sit on one object in the world instead of on a screen, so they do
    // not depend on any screen that shows the board.
    Object& keeper = engine.world().addChild("ChristmasBoard");
    auto& data = keeper.add<XmasLeaderboardData>();
    data.client = keeper.add<BoardClient>(Competition::christmas);
    return data;
}

}  // namespace skyrend
