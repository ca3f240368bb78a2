#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/game_driver.h"

namespace skyrend::lab {

/// Plays one game at random, as no player would, and throws at the first thing that is wrong with it.
class Monkey {
public:
    /// Hears of each input before it is made, and of each screen when it is first reached.
    struct Witness {
        std::function<void(const std::string&)> input;
        std::function<void(const std::string&)> screen;
    };

    Monkey(std::uint64_t seed, Witness witness);

    void play(int frames);

private:
    void act();
    void tapButton();
    void tapAnywhere();
    void drag();
    void steer();
    void idle();
    void pressBack();
    void leaveAndReturn();
    void jumpClock();
    void changeNetwork();
    void restart();

    void run(int frames, float seconds = GameDriver::kFrameSeconds);
    void inspect();
    void inspectScreens();
    std::vector<Object*> tappableButtons() const;
    Vec2 anywhere();

    Random random_;
    Witness witness_;
    GameDriver game_;
    std::map<std::string, int> taps_;
    std::set<std::string> screens_;
    std::uint64_t framesBeforeRestart_ = 0;
    double lastHadButtonAt_ = 0;
};

}  // namespace skyrend::lab
