#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/object.h"

namespace skyrend {

/// The score of the run, and the player's lasting numbers, each stored at the moment it changes.
class ScoreHandler : public Component {
public:
    static inline Handle<ScoreHandler> instance;

    int score = 0;
    int lifetimeScore = 0;
    int highScore = 0;      ///< career
    int highScoreS = 0;     ///< survival
    int highScoreTA = 0;    ///< time attack
    int specialPoints = 0;  ///< coins; only to be read
    int numberOfGames = 0;
    int time = 0;  ///< whole seconds of the survival run
    int bestTime = 0;

    void increaseScore(int valueToAdd);
    void TimeChange(float t);
    /// Both start from the stored balance and stop at the limits of an int. Callers check what is affordable.
    void increaseSpecialPoints(int valueToAdd);
    void removeSpecialPoints(int specialPointsToRemove);
    void incrementNumberOfGames();
    void reset() { score = 0; }

private:
    void onCreate() override;
    void onUpdate() override;

    void changeCoins(std::int64_t change);
    void raise(int& best, int value, std::string_view key) const;
};

}  // namespace skyrend
