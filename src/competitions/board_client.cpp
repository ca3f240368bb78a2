#include "competitions/board_client.h"

#include <algorithm>

#include "engine/engine.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "menus/main_menu_gui.h"
#include "online/back_end.h"
#include "online/identities.h"
#include "platform/log.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

/// How the service is asked about one board.
struct Protocol {
    const char* boardScript;
    const char* claimScript;
    const char* awardIdKey;
};

Protocol protocolOf(Competition competition) {
    if (competition == Competition::events) {
        return {"leaderboardrequest_events.php", "collectaward_events.php", "eventid"};
    }
    return {"leaderboardrequest.php", "collectaward.php", "tournamentid"};
}

platform::Form boardForm(Competition competition, const std::string& userId) {
    platform::Form form{{"userid", userId}, {"appversion", MainMenuGUI::version}};
    if (competition == Competition::christmas) form.emplace_back("gamemode", "halloween");
    form.emplace_back("platform", backend::kPlatform);
    return form;
}

/// The player's own row repeats their id, which is their only credential.
void logReply(Competition competition, std::string text, const std::string& userId) {
    const std::string masked = backend::maskId(userId);
    for (auto at = text.find(userId); at != std::string::npos; at = text.find(userId, at + masked.size())) {
        text.replace(at, userId.size(), masked);
    }
    platform::log((competition == Competition::christmas ? "RequestResult : " : "results: ") + text);
}

Claim refusal(const std::string& reply) {
    return {false, reply == backend::kUpdateError ? Texts::errorAwardingCoins : Texts::errorContactingServer};
}

}  // namespace

void BoardClient::load() {
    stopLoading();
    loading_ = startRoutine(LoadBoardCo());
}

void BoardClient::claim(ClaimListener whenAnswered) {
    if (claiming_ || reply_.state != BoardReply::State::award) return;
    startRoutine(ClaimRewardCo(reply_.rows.front(), std::move(whenAnswered)));
}

void BoardClient::logAward() const {
    if (reply_.state != BoardReply::State::award) return;
    platform::log("Userid: " + backend::maskId(SetIds()));
    platform::log("Tournamentid: " + reply_.rows.front().awardId);
}

Routine BoardClient::LoadBoardCo() {
    report({BoardReply::State::connecting});
    const WebRequest probe = backend::probe(engine());
    co_await replyTo(probe);
    if (probe->failed()) {
        report({BoardReply::State::offline});
        co_return;
    }

    const Protocol protocol = protocolOf(competition_);
    const std::string userId = SetIds();
    const WebRequest request = backend::post(engine(), protocol.boardScript, boardForm(competition_, userId));
    co_await replyTo(request);
    logReply(competition_, request->text, userId);
    BoardReply reply = BoardReply::read(*request, protocol.awardIdKey);
    // The service counts that award as paid, but the coins never came: it comes before any other.
    using enum BoardReply::State;
    const bool reached = reply.state == ranking || reply.state == noScores || reply.state == award;
    if (unanswered_ && reached) reply = {award, {*unanswered_}};
    report(std::move(reply));
}

Routine BoardClient::ClaimRewardCo(BoardRow award, ClaimListener whenAnswered) {
    const Protocol protocol = protocolOf(competition_);
    const platform::Form form{{"userid", SetIds()}, {protocol.awardIdKey, award.awardId}};
    const WebRequest request = backend::post(engine(), protocol.claimScript, form);
    claiming_ = true;
    co_await replyTo(request);
    claiming_ = false;
    platform::log("results: " + request->text);
    const bool answered =
        !request->failed() && (request->text == backend::kDone || request->text == backend::kUpdateError);
    unanswered_ = answered ? std::nullopt : std::optional{award};
    whenAnswered(request->text == backend::kDone ? pay(award) : refusal(request->text));
}

void BoardClient::report(BoardReply reply) {
    reply_ = std::move(reply);
    if (whenChanged) whenChanged(reply_);
}

Claim BoardClient::pay(const BoardRow& award) {
    const int coins = std::max(award.winnings, 0);
    if (paid_.insert(award.awardId).second) {
        ScoreHandler::instance->increaseSpecialPoints(coins);
        if (competition_ == Competition::tournament) ++savedState().tournamentEntries;
        SaveManager::Instance->UpdateState();
    }
    return {true, counted(Texts::coinsRewardedString, coins)};
}

const std::string& BoardClient::SetIds() const {
    if (competition_ == Competition::events) {
        ensureEventIdentity(engine().random());
        return savedState().ePlayerID;
    }
    ensureTournamentIdentity(engine().random());
    return savedState().tPlayerID;
}

}  // namespace skyrend
