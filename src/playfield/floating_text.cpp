/*
 * Shows a text by switching on its object's children, then lowers the object's opacity in a
 * routine that ends by switching them off.
 */
#include "playfield/floating_text.h"

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace skyrend {

void FloatingText::flash(std::string words, float hold, float fade) {
    if (!isLive()) return;
    text->text = std::move(words);
    for (const auto& child : object().children()) child->setActive(true);
    object().opacity = 1;
    startRoutine(FadeOut(hold, fade));
}

Routine FloatingText::FadeOut(float hold, float fade) {
    co_await seconds(hold);
    float progress = 0;
    while (progress < 1) {
        object().opacity = 1 - progress;
        co_await nextFrame();
        // A long frame may carry this past 1, which ends the loop before a negative opacity is
        // set.
        progress += engine().time().delta / fade;
    }
    vanish();
}

void FloatingText::vanish() const {
    for (const auto& child : object().children()) child->setActive(false);
}

}  // namespace skyrend
