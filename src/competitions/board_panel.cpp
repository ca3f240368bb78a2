/*
 * Shows one state of a competition board at a time: a message, an award or a ranking. The reply's
 * state picks the view, and each view first switches off the other two through showOnly. Busy,
 * countdown and retry are built on the plain message, which turns all their extras off before the
 * one that is needed is turned on. A notice is separate from the three views and stays until it is
 * switched off, which a ranking does.
 */
#include "competitions/board_panel.h"

#include <algorithm>

#include "competitions/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using State = BoardReply::State;
using Texts = LocalizationManager;

std::string pictureFor(State state) {
    if (state == State::offline) return "art/offline";
    // States without a picture of their own fall back to the error picture.
    return state == State::noScores ? "art/trophy" : "art/error";
}

}  // namespace

void BoardPanel::show(const BoardReply& reply, const std::string& scope) const {
    switch (reply.state) {
        case State::connecting: return showBusy(connectingMessage);
        // An award reply must hold at least one row, as the first is taken unchecked; an empty
        // ranking is dealt with in showRanking.
        case State::award: return showAward(reply.rows.front(), scope);
        case State::ranking: return showRanking(reply.rows);
        default: return showMessage(messageFor(reply.state), pictureFor(reply.state));
    }
}

const std::string& BoardPanel::messageFor(State state) const {
    switch (state) {
        case State::connecting: return connectingMessage;
        case State::offline: return offlineMessage;
        case State::unknownPlayer: return Texts::tNullErrorMsg;
        case State::noScores: return Texts::noScoresInfo;
        default: return Texts::tEmptyErrorMsg;
    }
}

void BoardPanel::showRanking(const BoardRows& rows) const {
    // Also guards the call to rows.back() below, which needs a row.
    if (rows.empty()) return showMessage(Texts::noScoresInfo, pictureFor(State::noScores));

    showOnly(*rankingGo);
    // The notice is not among the parts that showOnly switches, so an old one would stay over the
    // new ranking.
    noticeGo->setActive(false);
    resetText->text = Texts::inOwnUnits(rows.back().resets);
    showOwnRow(rows);
    // Without this, a second ranking would be added below the first.
    scrollRect->clearRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PlayerData& cells = *scrollRect->addRow(playerData, kRowHeight).get<PlayerData>();
        const std::size_t stripe = i % 2 == 0 ? kEvenRow : kOddRow;
        // The player's own colour wins over the stripes: row 0 is even and row 1 odd, but either
        // takes kOwnRow if it is theirs.
        Look::of(object()).bind(*cells.bgImg, rowBGColor[rows[i].player ? kOwnRow : stripe]);
        cells.SetData(rows[i]);
    }
}

void BoardPanel::showOwnRow(const BoardRows& rows) const {
    // Searches from the end, so of two own rows at positions 2 and 7 the one at 7 is shown.
    const auto own = std::ranges::find_if(rows.rbegin(), rows.rend(), &BoardRow::player);
    playerThis->setActive(own != rows.rend());
    // Past this point own refers to a real row; the end iterator must not be read.
    if (own == rows.rend()) return;
    playerThis->SetData(*own);
    playerThis->markAsOwn();
}

void BoardPanel::showNotice(const std::string& message) const {
    noticeText->text = message;
    noticeGo->setActive(true);
}

void BoardPanel::showBusy(const std::string& message) const {
    showMessage(message, {});
    // Must follow showMessage, which switches the loading sign off.
    loading->setActive(true);
}

void BoardPanel::showCountDown(int count, const std::string& message) const {
    showMessage(message, {});
    countText->text = std::to_string(count);
    // Likewise after showMessage, which hides the count.
    countText->setActive(true);
}

void BoardPanel::showRetry(const std::string& message) const {
    showMessage(message, pictureFor(State::offline));
    // A panel may have no retry button, and then only the message and the picture appear.
    if (retryBtn) retryBtn->setActive(true);
}

// Resets all the extras, so nothing from an earlier busy, countdown or retry view is left over. An
// empty picture name hides the image.
void BoardPanel::showMessage(const std::string& message, const std::string& picture) const {
    showOnly(*infoGo);
    infoText->text = message;
    infoImg->face.picture = picture;
    infoImg->setActive(!picture.empty());
    loading->setActive(false);
    countText->setActive(false);
    if (retryBtn) retryBtn->setActive(false);
}

void BoardPanel::showAward(const BoardRow& award, const std::string& scope) const {
    showOnly(*rewardGo);
    claimGo->setActive(true);
    placeText->text = fillIn(Texts::awardPlaceString, {std::to_string(award.rank)});
    rewardInfoText->text = fillIn(Texts::youWonAwardFor, {scope});
    // Negative winnings show as 0, which is also what BoardClient pays for them.
    rewardCoinsText->text = std::to_string(std::max(award.winnings, 0));
}

void BoardPanel::showOnly(const Object& part) const {
    // Compares addresses, so the part must be one of these three objects; with another one all
    // three would be hidden.
    for (Object* each : {infoGo.get(), rewardGo.get(), rankingGo.get()}) each->setActive(each == &part);
}

}  // namespace skyrend
