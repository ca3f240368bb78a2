/*
 * Disables the decline button and dims its words as the component is shown, then after a wait
 * fades the words up and enables the button once they are done.
 */
#include "run/count_down.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace skyrend {
namespace {

constexpr float kWaitSeconds = 2;
constexpr float kFadeSeconds = 0.3F;
constexpr float kWaitingOpacity = 0.6F;

}  // namespace

void CountDown::onShow() {
    startRoutine(FadeTo(1, kFadeSeconds));
}

Routine CountDown::FadeTo(float aValue, float aTime) {
    Object& words = noThanxText->object();
    Button& decline = *words.getInParents<Button>();
    decline.interactable = false;
    words.opacity = kWaitingOpacity;
    co_await seconds(kWaitSeconds);

    for (float share = 0; share < 1; share += engine().time().delta / aTime) {
        words.opacity = glm::mix(kWaitingOpacity, aValue, share);
        co_await nextFrame();
    }
    // The loop ends without drawing a share of 1, so the exact final value is set here.
    words.opacity = aValue;
    decline.interactable = true;
}

}  // namespace skyrend
