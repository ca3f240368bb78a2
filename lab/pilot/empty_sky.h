#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"

namespace skyrend::lab {

/// A run under way, without objectives, in which nothing appears but what is staged.
struct EmptySky : GameDriver {
    /// A player who has won every level.
    static GameSetup veteran(std::string plane = {}) {
        GameSetup setup = seasonedPlayer(kFreePlayLevel);
        setup.plane = std::move(plane);
        return setup;
    }

    explicit EmptySky(GameMode mode = GameMode::career) : EmptySky(veteran(), mode) {}
    explicit EmptySky(GameSetup setup, GameMode mode = GameMode::career) : GameDriver(std::move(setup)) {
        takeOffIntoEmptySky(*this, mode);
    }

    /// Returns in the frame in which the plane has taken it.
    void collect(PickUpKind kind) {
        const Handle<Collider> reach = stagePickUp(*this, kind).get<Collider>();
        waitUntil([&] { return !reach || !reach->isEnabled(); }, 1);
    }

    /// The real seconds for which the condition goes on holding.
    float secondsWhile(const std::function<bool()>& condition) {
        const double start = engine().time().realNow;
        waitUntil([&] { return !condition(); }, 30);
        return static_cast<float>(engine().time().realNow - start);
    }
};

}  // namespace skyrend::lab
