/*
 * Runs the legs of the tour one after another on a single Tour and turns what they find into an
 * exit status. A leg starts a game, taps through it and calls shoot, which saves a picture and
 * adds faults to the Tour's counters. On a tall screen each leg runs twice: a recording Tour at
 * the reference size fills the map of shown elements, then the real walk compares its shots with
 * that map by name.
 */
#include "lab/tour/tour.h"

#include <fmt/core.h>

#include <exception>
#include <vector>

#include "lab/tour/layout_faults.h"

namespace skyrend::lab {

// legs.def is included twice with different meanings of this macro, here to declare the functions
// and below to fill the table, so one entry there gives both.
#define SKYREND_LEG(name, function) void function(Tour& tour);
#include "lab/tour/legs.def"
#undef SKYREND_LEG

namespace {

struct Leg {
    std::string_view name;
    Tour::Leg walk;
};

std::vector<Leg> legs() {
    return {
#define SKYREND_LEG(name, function) {name, function},
#include "lab/tour/legs.def"
#undef SKYREND_LEG
    };
}

// Adds to the counter that the caller passes, so the three kinds of fault share this code but are
// summed apart.
void report(const std::string& shot, const std::vector<std::string>& faults, int& count) {
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}: {}\n", shot, fault);
        ++count;
    }
}

}  // namespace

void Tour::walk(Leg leg) {
    // Shots are looked up by name alone, so those of the leg before must not linger.
    reference_.clear();
    if (isTall() && !options_.folder.empty()) {
        game_.reset();  // only one game runs at a time
        TourOptions options = options_;
        options.size = kReferenceSize;
        Tour atReference{options};
        // The copied options still name a folder, but this flag makes shoot record and return
        // before it writes there.
        atReference.onlyRecords_ = true;
        leg(atReference);
        reference_ = std::move(atReference.reference_);
    }
    leg(*this);
}

bool Tour::isTall() const {
    // Compares the shapes by cross-multiplying, which avoids fractions. At 540x1200, 1200 * 540 =
    // 648000 exceeds 540 * 960 = 518400, so it is tall; 1080x1920 gives 1036800 on both sides and
    // is not.
    return options_.size.height * kReferenceSize.width > options_.size.width * kReferenceSize.height;
}

GameDriver& Tour::start(GameSetup setup) {
    setup.language = options_.language;
    setup.dark = options_.dark;
    setup.size = options_.size;
    setup.draws = true;
    setup.runFrame = options_.runFrame;
    // The old game must end before make_unique builds the next, as the assignment alone would
    // destroy it only afterwards.
    game_.reset();
    game_ = std::make_unique<GameDriver>(std::move(setup));
    return *game_;
}

void Tour::shoot(const std::string& name) {
    game_->wait(0.3F);
    if (onlyRecords_) {
        reference_[name] = shownElements(*game_);
        return;
    }
    if (options_.folder.empty()) return;
    game_->screenshot(options_.folder / (name + ".png"));
    report(name, game_->clippedLabels(), faults_);
    report(name, misplacedElements(*game_), misplaced_);
    // A shot that the reference walk did not take has nothing to be compared with and is passed
    // over.
    if (const auto shot = reference_.find(name); shot != reference_.end())
        report(name, lostElements(shot->second, shownElements(*game_), kReferenceSize, options_.size), lost_);
}

void Tour::freezeAndShoot(const std::string& name) {
    float& timeScale = game_->engine().time().scale;
    // The scale found here is put back afterwards, rather than 1, so a game that already ran
    // slowed goes on so.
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
            // A leg that throws is counted as broken and the next one still runs.
            tour.walk(leg.walk);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", leg.name, error.what());
            ++broken;
        }
    }
    fmt::print(
        "tour: {} legs, {} broken, {} labels that do not fit, {} elements out of place, {} elements lost on "
        "a "
        "tall screen\n",
        walked, broken, tour.faults(), tour.misplaced(), tour.lost());
    // A name in options.only that matches no leg walks nothing, and that counts as failure too.
    return walked > 0 && broken + tour.faults() + tour.misplaced() + tour.lost() == 0 ? 0 : 1;
}

}  // namespace skyrend::lab
