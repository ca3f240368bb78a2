#include "lab/tour/tour.h"

#include <fmt/core.h>

#include <exception>
#include <vector>

#include "lab/tour/layout_faults.h"

namespace skyrend::lab {

#define SKYREND_LEG(name, function) void function(Tour& tour);
#include "lab/tour/legs.def"
#undef SKYREND_LEG

namespace {

struct Leg {
    std::string_view name;
    void (*walk)(Tour&);
};

std::vector<Leg> legs() {
    return {
#define SKYREND_LEG(name, function) {name, function},
#include "lab/tour/legs.def"
#undef SKYREND_LEG
    };
}

}  // namespace

GameDriver& Tour::start(GameSetup setup) {
    setup.language = options_.language;
    setup.dark = options_.dark;
    setup.size = options_.size;
    setup.draws = true;
    setup.runFrame = options_.runFrame;
    game_.reset();
    game_ = std::make_unique<GameDriver>(std::move(setup));
    return *game_;
}

void Tour::shoot(const std::string& name) {
    game_->wait(0.3F);
    if (options_.folder.empty()) return;
    game_->screenshot(options_.folder / (name + ".png"));
    for (const std::string& fault : game_->clippedLabels()) {
        fmt::print(stderr, "{}: {}\n", name, fault);
        ++faults_;
    }
    for (const std::string& fault : misplacedElements(*game_)) {
        fmt::print(stderr, "{}: {}\n", name, fault);
        ++misplaced_;
    }
}

void Tour::freezeAndShoot(const std::string& name) {
    float& timeScale = game_->engine().time().scale;
    const float running = std::exchange(timeScale, 0);
    shoot(name);
    timeScale = running;
}

int runTour(const TourOptions& options) {
    if (!options.folder.empty()) std::filesystem::create_directories(options.folder);
    Tour tour{options};
    int walked = 0;
    int broken = 0;
    for (const Leg& leg : legs()) {
        if (!options.only.empty() && options.only != leg.name) continue;
        ++walked;
        try {
            leg.walk(tour);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", leg.name, error.what());
            ++broken;
        }
    }
    fmt::print("tour: {} legs, {} broken, {} labels that do not fit, {} elements out of place\n", walked,
               broken, tour.faults(), tour.misplaced());
    return walked > 0 && broken + tour.faults() + tour.misplaced() == 0 ? 0 : 1;
}

}  // namespace skyrend::lab
