#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "support/game_driver.h"

namespace skyrend::lab {

/// How well a pilot flies.
struct PilotSkill {
    /// Real seconds from seeing something to the finger's answer: 0.15 is an ace, 0.6 a beginner.
    float reactionSeconds = 0.25F;
    bool collects = true;     ///< goes for coin points and pick-ups
    bool usesButtons = true;  ///< flares and the special planes' powers
    std::uint64_t seed = 1;   ///< of the hand's unsteadiness
};

/// Flies the run in progress, in any mode, through real touches: dodges, lures missiles into each other and
/// collects what the objectives need. It presses nothing but the controls, flares and powers.
class Pilot {
public:
    explicit Pilot(GameDriver& game, PilotSkill skill = {});
    /// Lifts the finger.
    ~Pilot();

    /// Looks, moves the finger, and lets one frame of the game pass.
    void frame();
    /// Flies until the condition holds and tells whether it did within that many real seconds.
    bool flyUntil(const std::function<bool()>& condition, float seconds);
    /// Flies until the run is over or held up by a panel, or the real seconds are up; returns those flown.
    float fly(float seconds);

private:
    struct Mind;

    GameDriver& game_;
    std::unique_ptr<Mind> mind_;
};

}  // namespace skyrend::lab
