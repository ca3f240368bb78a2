#include "lab/bench/opening_watch.h"

#include <algorithm>
#include <utility>

#include "lab/bench/report.h"

namespace skyrend::lab {

// That a screen opens is only seen once its frame has run: that frame is drawn as it left the scene, and
// the frames of the opening after it are drawn in their turn.
void OpeningWatch::frame(Engine& engine, float seconds) {
    const bool drawsInItsTurn = framesLeft_ > 0;
    double took = millisecondsOf([&] { engine.frame(seconds, drawsInItsTurn); });
    noticeOpenings(engine);
    if (framesLeft_ == 0) return;
    --framesLeft_;
    if (!drawsInItsTurn) took += millisecondsOf([&] { engine.present(); });
    // The first picture of all also starts the graphics driver; the splash's budget covers that.
    if (opening_ != "Splash") worst[opening_] = std::max(worst[opening_], took);
}

void OpeningWatch::noticeOpenings(const Engine& engine) {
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

}  // namespace skyrend::lab
