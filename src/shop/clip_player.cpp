/*
 * Registers itself as the service's playClip, counts off kSeconds for each play and reports
 * through whenEnded_ whether the clip ran out or was closed early.
 */
#include "shop/clip_player.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace skyrend {

void ClipPlayer::onCreate() {
    engine().services().views.playClip = [player = Handle<ClipPlayer>(this)](auto whenEnded) {
        player->play(std::move(whenEnded));
    };
}

void ClipPlayer::play(platform::ServiceViews::WhenClipEnds whenEnded) {
    whenEnded_ = std::move(whenEnded);
    elapsed_ = 0;
    showTime();
    setActive(true);
}

void ClipPlayer::onUpdate() {
    elapsed_ += engine().time().realDelta;
    if (elapsed_ < kSeconds) {
        showTime();
    } else {
        finish(true);
    }
}

void ClipPlayer::showTime() const {
    // Rounds up, so the count runs from 5 to 1: at 4.2 seconds it reads 1, and finish comes before
    // a 0.
    countDown->text = std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed_)));
    const float share = elapsed_ / kSeconds;
    progress->stretch.x = share;
    // The bar stretches about its centre, so it is shifted to hold its left edge: a share of 0.2
    // gives -0.4, and -0.4 - 0.1 = -0.5.
    progress->anchor.x = (share - 1) / 2;
}

void ClipPlayer::finish(bool watchedToTheEnd) {
    setActive(false);
    // Emptied before the call, so a callback runs once at most and may start another clip.
    if (const auto whenEnded = std::exchange(whenEnded_, nullptr)) whenEnded(watchedToTheEnd);
}

}  // namespace skyrend
