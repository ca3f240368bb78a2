#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace skyrend::platform {

/// The player's account and boards at a games service. It calls back on the frame loop only.
class GamesServices {
public:
    virtual ~GamesServices() = default;

    virtual void activate() = 0;
    virtual void authenticate(std::function<void(bool success)> answer) = 0;
    /// These three are empty until a sign-in has succeeded; the picture's address may stay so.
    virtual std::string playerName() const = 0;
    virtual std::string playerId() const = 0;
    virtual std::string playerPictureUrl() const = 0;

    virtual void reportScore(std::int64_t score, const std::string& board) = 0;
    /// Opens the all-time view of a board, or without one the list of boards.
    virtual void showBoards(const std::optional<std::string>& board) = 0;
};

}  // namespace skyrend::platform
