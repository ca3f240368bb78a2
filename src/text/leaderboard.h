#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace skyrend {

/// Signs the player in to the games service, reports scores to the board of each mode and opens their view.
class Leaderboard : public Component {
public:
    static inline Handle<Leaderboard> instance;

    std::string leaderboardIdToUse;  ///< the board of the last report
    bool isLogged = false;

    /// To the board of the selected mode.
    void reportScore(std::int64_t score);
    void showLeaderboard();
    void initialize();
    void signIn();

private:
    void onCreate() override;
    void onStart() override;

    Routine signInAtStart();
    void takeSignInAnswer(bool success);
};

}  // namespace skyrend
