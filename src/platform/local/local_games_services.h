#pragma once

#include "platform/games_services.h"
#include "platform/preferences.h"
#include "platform/service_views.h"

namespace skyrend::platform {

/// A games service for one machine: the account is the name in the settings, and the boards hold the
/// player's own bests, signed in or not.
class LocalGamesServices final : public GamesServices {
public:
    /// `seed` makes the player's id, the first time that one is needed.
    LocalGamesServices(Preferences& store, const ServiceViews& views, std::string accountName,
                       std::uint64_t seed);

    void activate() override {}
    void authenticate(std::function<void(bool)> answer) override;
    std::string playerName() const override;
    std::string playerId() const override;
    std::string playerPictureUrl() const override { return {}; }

    void reportScore(std::int64_t score, const std::string& board) override;
    void showBoards(const std::optional<std::string>& board) override;

private:
    std::optional<std::int64_t> bestOn(const std::string& board) const;

    Preferences& store_;
    const ServiceViews& views_;
    std::string accountName_;
    std::uint64_t seed_;
    bool signedIn_ = false;
};

}  // namespace skyrend::platform
