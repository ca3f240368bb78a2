#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace skyrend::lab {

/// Runs a game's frames, and draws and times those in which a screen is opening.
///
/// Each frame that it is given is one frame of the game and no more, drawn or not, so that the game takes
/// the course that it takes undrawn.
class OpeningWatch {
public:
    /// How many frames of a screen's opening are timed, the first included.
    static constexpr int kFramesOfAnOpening = 20;

    /// The longest frame of each screen's openings, in milliseconds.
    std::map<std::string, double> worst;

    void frame(Engine& engine, float seconds);

private:
    void noticeOpenings(const Engine& engine);

    std::vector<Handle<Object>> shown_;
    std::string opening_;
    int framesLeft_ = 0;
};

}  // namespace skyrend::lab
