#include <algorithm>
#include <map>

#include "lab/bench/bench.h"
#include "lab/bench/report.h"
#include "lab/tour/tour.h"

namespace skyrend::lab {
namespace {

constexpr int kFramesOfAnOpening = 20;
constexpr double kBudget = 50;

/// Runs a game's frames, and draws and times those in which a screen is opening.
class OpeningWatch {
public:
    /// The longest frame of each screen's openings, in milliseconds.
    std::map<std::string, double> worst;

    void frame(Engine& engine, float seconds) {
        double took = millisecondsOf([&] { engine.frame(seconds, false); });
        noticeOpenings(engine);
        if (framesLeft_ == 0) return;
        --framesLeft_;
        took += millisecondsOf([&] { engine.frame(0, true); });
        // The first picture of all also starts the graphics driver; the splash's budget covers that.
        if (opening_ != "Splash") worst[opening_] = std::max(worst[opening_], took);
    }

private:
    void noticeOpenings(const Engine& engine) {
        std::vector<Handle<Object>> shown;
        for (const auto& screen : engine.interface().children()) {
            if (!screen->isShown()) continue;
            if (std::ranges::find(shown_, shown.emplace_back(*screen)) != shown_.end()) continue;
            // Of what a new scene shows at once, only the main menu is a screen.
            if (opening_ != "MainMenu" || framesLeft_ < kFramesOfAnOpening) opening_ = screen->name;
            framesLeft_ = kFramesOfAnOpening;
        }
        shown_ = std::move(shown);
    }

    std::vector<Handle<Object>> shown_;
    std::string opening_;
    int framesLeft_ = 0;
};

}  // namespace

void benchOpenings(Report& report) {
    OpeningWatch watch;
    if (runTour({.runFrame = [&](Engine& engine, float seconds) { watch.frame(engine, seconds); }}) != 0) {
        report.fail("the tour of the screens");
    }
    for (const auto& [screen, took] : watch.worst)
        report.atMost("opening " + screen + ", worst ms", took, kBudget);
}

}  // namespace skyrend::lab
