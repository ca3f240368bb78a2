/*
 * Settles a finished match and shows its outcome. onShow lets the scorer finish, pays the bet out
 * or declares it lost, fills the rows and then posts the result. Ranks and scores come from the
 * scorer and the bet from the lobby, so both must still hold this match's values when the screen
 * opens. Subclasses supply the payout and the win count.
 */
#include "online/match_results.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/tall_screen.h"
#include "menus/main_menu_gui.h"
#include "menus/ways_out.h"
#include "online/back_end.h"
#include "online/match_lobby.h"
#include "online/match_scorer.h"
#include "platform/games_services.h"
#include "platform/log.h"
#include "text/leaderboard.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

std::string commaSeparated(const std::vector<std::string>& words) {
    return fmt::format("{}", fmt::join(words, ","));
}

/// The service expects the even seconds first.
void appendSeconds(platform::Form& form, const SecondScores& scores) {
    // Gives 2, 4 and so on up to 60, then 1, 3 and so on up to 59; "2sec" carries scores[1].
    for (const std::size_t first : {2, 1}) {
        for (std::size_t second = first; second <= kMatchSeconds; second += 2) {
            form.emplace_back(std::to_string(second) + "sec", std::to_string(scores[second - 1]));
        }
    }
}

}  // namespace

void MatchResults::onShow() {
    SetupIPhoneX();
    // A match that ended early still has seconds to play out, and the ranks are final only after
    // them; settled sooner, the bet could go by a passing rank.
    scorer().finish();
    settleBet();
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const Competitor competitor = scorer().competitor(slot);
        rows[slot].showIdentity(competitor);
        rows[slot].showFigures(competitor);
        rows[slot].showRank(scorer().playerPositions.at(slot));
    }
    startRoutine(MatchSave());
}

void MatchResults::SetupIPhoneX() const {
    placeForIPhoneX(engine(), {{*topBar, -kNotch}});
}

int MatchResults::playerRank() const {
    return scorer().playerPositions.at(kPlayerSlot);
}

void MatchResults::settleBet() const {
    const int bet = lobby().currentBetValue;
    // Ranks count from 1: with one winning place, rank 2 loses. A loss takes no coins here, as the
    // lobby removed the bet before the match.
    if (playerRank() > rules_.winningPlaces) return showVerdict(false, bet);

    const int payout = payoutFor(bet);
    // Booked before showVerdict, which reads the coins for its label.
    ScoreHandler::instance->increaseSpecialPoints(payout);
    const int wins = countWin();
    SaveManager::Instance->UpdateState();
    Leaderboard::instance->reportScore(wins);
    showVerdict(true, payout);
}

// `amount` is the payout after a win and the bet after a loss.
void MatchResults::showVerdict(bool won, int amount) const {
    titleText->text = won ? Texts::wonString : Texts::lostString;
    titleText->color = Look::of(object()).pick(titleTextColors, won ? kWonColor : kLostColor);
    rows.at(kPlayerSlot).score->color = titleText->color;
    wonArt->setActive(won);
    lostArt->setActive(!won);
    betText->text = won ? Texts::betWonString : Texts::betLostString;
    betAmtText->text = std::to_string(amount);
    playerCoinsText->text = std::to_string(ScoreHandler::instance->specialPoints);
}

platform::Form MatchResults::uploadForm() const {
    const MatchRecords& records = scorer().matchRequestDetailsArray;
    std::vector<std::string> gameIds;
    std::vector<std::string> playerResult;
    for (std::size_t opponent = 0; opponent < rules_.opponentsNamed; ++opponent) {
        // There must be at least `opponentsNamed` records: `at` throws for a missing one.
        gameIds.push_back(records.at(opponent).gameid);
        // The lower rank is the better one. For a player ranked 2 against opponents ranked 1 and
        // 3, the list becomes "lost,won", in the same order as the game ids.
        const bool ahead = playerRank() < scorer().playerPositions.at(slotOfOpponent(opponent));
        playerResult.emplace_back(ahead ? "won" : "lost");
    }
    const Competitor player = scorer().competitor(kPlayerSlot);
    platform::Form form{{"playername", player.name},
                        {"opponentplayername", records.front().opponentname},
                        {"platform", backend::kPlatform},
                        {"profilepic", engine().services().gamesServices.playerPictureUrl()},
                        {"planeid", std::to_string(player.planeId)},
                        {"finalscore", std::to_string(player.score)},
                        {"gameid", commaSeparated(gameIds)},
                        {"result", commaSeparated(playerResult)},
                        {"betamount", std::to_string(lobby().currentBetValue)},
                        {"missileshit", std::to_string(player.missilesHit)},
                        {"totaldeaths", std::to_string(player.deaths)},
                        {"userid", savedState().multiSocialId},
                        {"appversion", MainMenuGUI::version}};
    appendSeconds(form, scorer().playerSecsScore);
    return form;
}

Routine MatchResults::MatchSave() {
    const WebRequest reply = backend::post(engine(), rules_.script, uploadForm());
    co_await replyTo(reply);
    // The reply is only logged: payout and verdict stand whether or not the upload succeeds.
    platform::log(rules_.logPrefix + reply->text);
}

void MatchResults::OnClickHome() {
    leaveForMainMenu(object());
}

void MatchResults::OnClickShop() {
    leaveForHangar(object());
}

void MatchResults::OnClickPlay() {
    setActive(false);
    MainMenuGUI::instance->OnPlayButtonClick();
}

void MatchResults::OnCoinsPlusButtonClick() {
    leaveForCoinShop(object(), "main");
}

}  // namespace skyrend
