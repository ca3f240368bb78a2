/*
 * Feeds two copies of one leaderboard from a single client, whose listener is set in onCreate and
 * updates both.
 */
#include "competitions/xmas_leaderboard_data.h"

#include "text/localization_manager.h"

namespace skyrend {

void XmasLeaderboardData::onCreate() {
    instance = this;
    client->whenChanged = [this](const BoardReply& reply) {
        show(*board, reply);
        show(*boardGOver, reply);
    };
}

void XmasLeaderboardData::ClaimReward(BoardClient::ClaimListener host) {
    // Both buttons go before the claim starts, so neither copy can send a second one.
    board->claimGo->setActive(false);
    boardGOver->claimGo->setActive(false);
    client->claim([this, host = std::move(host)](const Claim& claim) {
        host(claim);
        RefreshLeaderboard();
    });
}

// This board is reloaded at every turn, so its rows stay until there are newer ones.
void XmasLeaderboardData::show(const BoardPanel& copy, const BoardReply& reply) {
    // A reply without rows leaves a ranking in place: connecting changes nothing, and other states
    // only add their notice.
    if (!reply.rows.empty() || !copy.showsRanking()) {
        copy.show(reply, LocalizationManager::awardScopeGlobal);
    } else if (reply.state != BoardReply::State::connecting) {
        copy.showNotice(copy.messageFor(reply.state));
    }
}

}  // namespace skyrend
