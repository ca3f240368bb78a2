#include "lab/bench/opening_watch.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lab/pilot/take_off.h"

namespace skyrend::lab {
namespace {

/// Where the game stands: its frames and clock, what is on the field and where, and the next number that
/// the rules would draw.
std::string courseOf(GameDriver& game) {
    Engine& engine = game.engine();
    Random rules = engine.random();
    std::string course = fmt::format("frame {}, {:.4f} s, draws {}", engine.time().frame, engine.time().now,
                                     rules.integer(0, 1'000'000));
    for (const auto& object : engine.world().children()) {
        course += fmt::format("\n{} at {:.3f}, {:.3f}", object->name, object->position.x, object->position.y);
    }
    return course;
}

std::string courseOfAFlight(GameSetup setup) {
    GameDriver game{std::move(setup)};
    takeOff(game);
    game.wait(3);
    return courseOf(game);
}

// The openings of the splash, the main menu, the briefing and the display all fall into this flight.
TEST(OpeningWatch, TimesEachScreenThatOpensAndLeavesTheGameOnItsCourse) {
    const std::string unwatched = courseOfAFlight(seasonedPlayer(12));

    OpeningWatch watch;
    GameSetup watched = seasonedPlayer(12);
    watched.runFrame = [&](Engine& engine, float seconds) { watch.frame(engine, seconds); };
    EXPECT_EQ(courseOfAFlight(watched), unwatched);

    std::vector<std::string> timed;
    for (const auto& [screen, took] : watch.worst) timed.push_back(screen);
    EXPECT_EQ(timed, (std::vector<std::string>{"Briefing", "CareerDisplay", "MainMenu"}));
}

}  // namespace
}  // namespace skyrend::lab
