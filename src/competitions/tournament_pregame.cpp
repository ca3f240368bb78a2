/*
 * Shows the tournament's rankings, with one load serving both tabs. onShow starts the load, and
 * SetDetails opens the global tab for a ranking or hands other replies to the board panel.
 * Changing tabs then only filters the rows that the client still holds.
 */
#include "competitions/tournament_pregame.h"

#include <algorithm>
#include <iterator>

#include "competitions/board_client.h"
#include "competitions/board_panel.h"
#include "flow/game_manager.h"
#include "flow/sounds_manager.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

/// By tab, the "tournamenttype" of the rows that it lists.
constexpr std::array kTypes{"global", "country"};

/// The board that an award was won on, in the player's language.
std::string scopeOf(const BoardRow& award) {
    if (award.tournamenttype == kTypes.front()) return LocalizationManager::awardScopeGlobal;
    // Other types are not refused: their own name is put into the ranking text.
    if (award.tournamenttype == kTypes.back()) return LocalizationManager::awardScopeCountry;
    return fillIn(LocalizationManager::ranking, {award.tournamenttype});
}

}  // namespace

void TournamentPregame::onCreate() {
    instance = this;
    CompetitionScreen::onCreate();
}

void TournamentPregame::onShow() {
    CompetitionScreen::onShow();
    // Only marks the tab; openTab would also play the button sound and list rows before the load.
    selectTab(kGlobalTab);
    client->load();
}

void TournamentPregame::OnClickPlay() {
    playButtonSound();
    GameManager::instance->StartGame(true, true);
}

void TournamentPregame::SetDetails(const BoardReply& reply) {
    if (reply.state == BoardReply::State::ranking) {
        openTab(kGlobalTab);
    } else {
        board->show(reply, reply.rows.empty() ? "" : scopeOf(reply.rows.front()));
    }
}

void TournamentPregame::pressTab(std::size_t tab) {
    // Pressing the open tab counts only if something other than a ranking covers it. Without a
    // ranking reply there are no rows to list, so presses do nothing.
    const bool isOpen = tab == selectedTab() && board->showsRanking();
    if (!isOpen && client->reply().state == BoardReply::State::ranking) openTab(tab);
}

void TournamentPregame::openTab(std::size_t tab) {
    playButtonSound();
    selectTab(tab);
    BoardRows rows;
    std::ranges::copy_if(client->reply().rows, std::back_inserter(rows),
                         [tab](const BoardRow& row) { return row.tournamenttype == kTypes.at(tab); });
    board->showRanking(rows);
}

}  // namespace skyrend
