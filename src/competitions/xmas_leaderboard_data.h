#pragma once

#include "competitions/board_client.h"
#include "competitions/board_panel.h"

namespace skyrend {

/// The Christmas board: one load fills both its copies, before a run and on the results.
class XmasLeaderboardData : public Component {
public:
    static inline Handle<XmasLeaderboardData> instance;

    Handle<BoardClient> client;
    Handle<BoardPanel> board, boardGOver;

    void RefreshLeaderboard() const { client->load(); }
    /// Keeps an earlier load from covering the messages of a score post.
    void stopLoading() const { client->stopLoading(); }
    /// Hides the claim buttons, pays the coins, tells the host screen, and reloads. The host may be
    /// hidden by the time it hears.
    void ClaimReward(BoardClient::ClaimListener host);

private:
    void onCreate() override;

    static void show(const BoardPanel& copy, const BoardReply& reply);
};

}  // namespace skyrend
