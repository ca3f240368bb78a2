/*
 * Carries a search from the posted request to the start of the match. MatchRequest starts two
 * routines side by side: one waits for the reply, the other gives up after `kSearchSeconds`. A
 * usable reply leads through presentOpponents, the hand-over of the records to the scorer and the
 * count-down into StartGame. A failed one is explained for a moment, then OnClickCancleRequest
 * closes the panel and calls endSearch.
 */
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "menus/main_menu_gui.h"
#include "online/back_end.h"
#include "online/match_lobby.h"
#include "online/match_scorer.h"
#include "platform/log.h"
#include "shop/shop_handler.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr float kSearchSeconds = 30;
constexpr float kFailureShownSeconds = 2;
constexpr int kCountDownFrom = 3;

}  // namespace

platform::Form MatchLobby::requestForm() const {
    return {{"playername", savedState().multiPlayerId},
            {"platform", backend::kPlatform},
            {"planeid", std::to_string(ShopHandler::instance->flownPlaneId())},
            {"betamount", std::to_string(currentBetValue)},
            {"userid", savedState().multiSocialId},
            {"noofopponents", std::to_string(rules_.opponents)},
            {"appversion", MainMenuGUI::version}};
}

void MatchLobby::MatchRequest() {
    // Clears what an earlier search left running, so that its time limit cannot close the new
    // panel.
    stopAllRoutines();
    matchMakingGo->setActive(true);
    checkPlayerLoadingGo->setActive(true);
    backBtn->setActive(true);
    matchFoundText->text.clear();
    matchStartsInText->text.clear();
    checkPlayerText->text = Texts::checkingForPlayersString;
    betValueText->text = std::to_string(currentBetValue);

    const WebRequest request = backend::post(engine(), rules_.script, beginSearch());
    cancleRequestCo = startRoutine(CancleMatchRequest());
    startRoutine(WaitForRequest(request));
}

void MatchLobby::OnClickCancleRequest() {
    // A click, the time limit and a failed reply all come here. After the bet is taken the
    // count-down must run on, since stopping it would lose the coins without a match.
    if (betTaken_) return;
    stopAllRoutines();
    matchMakingGo->setActive(false);
    endSearch();
}

Routine MatchLobby::CancleMatchRequest() {
    co_await seconds(kSearchSeconds);
    OnClickCancleRequest();
}

Routine MatchLobby::WaitForRequest(WebRequest request) {
    co_await replyTo(request);
    // Stopped as soon as a reply is in, as presenting the opponents may outlast the rest of the
    // time limit.
    stopRoutine(cancleRequestCo);
    platform::log(request->text);

    auto records = request->failed() ? std::nullopt : readMatchRecords(request->text, rules_.opponents);
    if (!records) {
        // Only this exact text counts as no match; other unreadable replies and failed requests
        // show the general error.
        const bool noMatch = !request->failed() && request->text == backend::kNoMatches;
        startRoutine(DisableMatchGo(noMatch ? Texts::noMatchFoundString : Texts::errorTryAgainString));
        co_return;
    }
    matchRequestDetailsArray = std::move(*records);
    backBtn->setActive(false);
    competitors.at(kPlayerSlot).showPlayerPicture();
    co_await presentOpponents();
    // Needed before StartGame, as the scorer names its rows from these records when it is shown.
    scorer().matchRequestDetailsArray = matchRequestDetailsArray;
    co_await MatchStartTimer();
}

Routine MatchLobby::DisableMatchGo(std::string reason) {
    checkPlayerText->text = std::move(reason);
    checkPlayerLoadingGo->setActive(false);
    co_await seconds(kFailureShownSeconds);
    OnClickCancleRequest();
}

Routine MatchLobby::MatchStartTimer() {
    checkPlayerLoadingGo->setActive(false);
    matchFoundText->text = Texts::matchFoundString;
    betTaken_ = true;
    ScoreHandler::instance->removeSpecialPoints(currentBetValue);

    // Shows 3, 2 and 1 for a second each, then 0 with no wait, so the match starts three seconds
    // in.
    for (int left = kCountDownFrom; left >= 0; --left) {
        matchStartsInText->text = fillIn(Texts::matchStartsInString, {std::to_string(left)});
        if (left > 0) co_await seconds(1);
    }
    GameManager::instance->StartGame(true, true);
    setActive(false);
}

}  // namespace skyrend
