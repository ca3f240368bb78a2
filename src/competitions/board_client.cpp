/*
 * Loads a competition's board from the service and claims the award it may offer. A load first
 * probes the network, then asks for the board and passes each state to the listener; a claim posts
 * the award's id and pays the coins once the service confirms. A claim without a usable answer is
 * written to the preferences, and later loads put that award forward again until an answer clears
 * it. The claim takes its award from the last reply, so a load must come first.
 */
#include "competitions/board_client.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "flow/preference_keys.h"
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
    // Names the award's id both in the board's rows and in the form that claims it.
    const char* awardIdKey;
};

// The christmas board shares the tournament's scripts and is told apart only by the extra field
// that boardForm adds.
Protocol protocolOf(Competition competition) {
    if (competition == Competition::events) {
        return {"leaderboardrequest_events.php", "collectaward_events.php", "eventid"};
    }
    return {"leaderboardrequest.php", "collectaward.php", "tournamentid"};
}

std::string unansweredKey(Competition competition) {
    // Indexed by the value of Competition, so the order must match the enum; a value beyond the
    // list makes at() throw.
    constexpr std::array<std::string_view, 3> kBoards{"tournament", "events", "christmas"};
    return std::string(keys::kUnansweredAward) +
           std::string(kBoards.at(static_cast<std::size_t>(competition)));
}

/// The award as the service listed it, so that it reads back as the service's own reply would.
std::string listed(const BoardRow& award, const std::string& awardIdKey) {
    // These names must be the ones that BoardReply::read looks for, as unansweredAward reads the
    // stored text through it.
    const nlohmann::json row{{"award", "yes"},
                             {"rank", award.rank},
                             {"name", award.name},
                             {"country", award.country},
                             {"planeid", award.planeid},
                             {"finalscore", award.finalscore},
                             {"winnings", award.winnings},
                             {"tournamenttype", award.tournamenttype},
                             {awardIdKey, award.awardId},
                             {"player", award.player ? "yes" : "no"}};
    // With the replace handler a name that is not valid UTF-8 is stored with substitute
    // characters; the default handler would throw and the award would not be kept.
    return nlohmann::json::array({row}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
    // The search goes on behind the mask just written, so replaced text is not scanned again.
    for (auto at = text.find(userId); at != std::string::npos; at = text.find(userId, at + masked.size())) {
        text.replace(at, userId.size(), masked);
    }
    platform::log((competition == Competition::christmas ? "RequestResult : " : "results: ") + text);
}

// Only the service's own update error gets the message about coins; a lost connection or an
// unexpected text counts as failing to reach the service.
Claim refusal(const std::string& reply) {
    return {false, reply == backend::kUpdateError ? Texts::errorAwardingCoins : Texts::errorContactingServer};
}

}  // namespace

void BoardClient::load() {
    // Without this, the reply of an older load could arrive late and overwrite the newer one.
    stopLoading();
    loading_ = startRoutine(LoadBoardCo());
}

void BoardClient::claim(ClaimListener whenAnswered) {
    if (claiming_ || reply_.state != BoardReply::State::award) return;
    // The row is copied into the routine, because a load during the wait may replace reply_.
    startRoutine(ClaimRewardCo(reply_.rows.front(), std::move(whenAnswered)));
}

void BoardClient::logAward() const {
    if (reply_.state != BoardReply::State::award) return;
    platform::log("Userid: " + backend::maskId(SetIds()));
    platform::log("Tournamentid: " + reply_.rows.front().awardId);
}

Routine BoardClient::LoadBoardCo() {
    report({BoardReply::State::connecting});
    // Probing first lets a missing network be shown as offline, apart from a service that answers
    // badly.
    const WebRequest probe = backend::probe(engine());
    co_await replyTo(probe);
    if (probe->failed()) {
        report({BoardReply::State::offline});
        co_return;
    }

    const Protocol protocol = protocolOf(competition_);
    // A copy, so that the form and the masking after the wait use the same id.
    const std::string userId = SetIds();
    const WebRequest request = backend::post(engine(), protocol.boardScript, boardForm(competition_, userId));
    co_await replyTo(request);
    logReply(competition_, request->text, userId);
    BoardReply reply = BoardReply::read(*request, protocol.awardIdKey);
    // The service counts that award as paid, but the coins never came: it comes before any other.
    using enum BoardReply::State;
    // With any other state the reply is shown as it is, and the stored award stays for a later
    // load.
    const bool reached = reply.state == ranking || reply.state == noScores || reply.state == award;
    const std::optional<BoardRow> unanswered = unansweredAward();
    // Takes the place of whatever the service sent, even a ranking; the next load after an
    // answered claim shows that again.
    if (unanswered && reached) reply = {award, {*unanswered}};
    report(std::move(reply));
}

Routine BoardClient::ClaimRewardCo(BoardRow award, ClaimListener whenAnswered) {
    const Protocol protocol = protocolOf(competition_);
    const platform::Form form{{"userid", SetIds()}, {protocol.awardIdKey, award.awardId}};
    const WebRequest request = backend::post(engine(), protocol.claimScript, form);
    // Set before the wait and cleared right after it, so that a second tap on claim in the
    // meantime does nothing.
    claiming_ = true;
    co_await replyTo(request);
    claiming_ = false;
    platform::log("results: " + request->text);
    // An update error is an answer as well: the award is dropped from the store though no coins
    // are paid. An empty or unknown text is no answer, and the award is kept.
    const bool answered =
        !request->failed() && (request->text == backend::kDone || request->text == backend::kUpdateError);
    // Kept in the store, so that not even a restart can lose it; it goes in the frame that pays it.
    platform::Preferences& store = engine().preferences();
    if (answered) {
        store.remove(unansweredKey(competition_));
    } else {
        // There is one key for each board, so a later unanswered claim replaces the one stored
        // before.
        store.setString(unansweredKey(competition_), listed(award, protocol.awardIdKey));
    }
    whenAnswered(request->text == backend::kDone ? pay(award) : refusal(request->text));
}

void BoardClient::report(BoardReply reply) {
    // Stored before the listener is called, so that one which asks for reply() gets the new state.
    reply_ = std::move(reply);
    if (whenChanged) whenChanged(reply_);
}

// Pays an award whose id is new to paid_. A repeated id still counts as success but brings no
// coins and an empty message, because insert reports that the id was there already. Negative
// winnings pay 0.
Claim BoardClient::pay(const BoardRow& award) {
    const int coins = std::max(award.winnings, 0);
    // An award with no id cannot be told from another: it is paid each time the service says so.
    if (!award.awardId.empty() && !paid_.insert(award.awardId).second) return {true, {}};
    ScoreHandler::instance->increaseSpecialPoints(coins);
    if (competition_ == Competition::tournament) ++savedState().tournamentEntries;
    // Comes after both the coins and the entry have been added, so that the update covers the two
    // together.
    SaveManager::Instance->UpdateState();
    return {true, counted(Texts::coinsRewardedString, coins)};
}

std::optional<BoardRow> BoardClient::unansweredAward() const {
    const std::string stored = engine().preferences().getString(unansweredKey(competition_), "");
    if (stored.empty()) return std::nullopt;
    const BoardReply reply =
        BoardReply::read({.done = true, .text = stored}, protocolOf(competition_).awardIdKey);
    // Stored text that does not read back as an award is treated as if there were none.
    if (reply.state != BoardReply::State::award) return std::nullopt;
    return reply.rows.front();
}

// The id is ensured before it is read, so the result is not one from before its creation. The
// christmas board uses the tournament's id, and the reference points into the saved state.
const std::string& BoardClient::SetIds() const {
    if (competition_ == Competition::events) {
        ensureEventIdentity(engine().random());
        return savedState().ePlayerID;
    }
    ensureTournamentIdentity(engine().random());
    return savedState().tPlayerID;
}

}  // namespace skyrend
