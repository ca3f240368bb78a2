/*
 * Lays out a pill with one dot per objective, colours as many from the left as are done, and sizes
 * the pill to fit.
 */
#include "run/objective_dots.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace skyrend {
namespace {

constexpr float kPitch = 14;
constexpr float kPadding = 10;

}  // namespace

void ObjectiveDots::show(const Objectives& objectives) const {
    const auto count = static_cast<float>(objectives.size());
    const auto done = static_cast<std::size_t>(countDone(objectives));
    const float lead = tally ? tallyWidth : 0;
    for (std::size_t i = 0; i < objImages.size(); ++i) {
        Image& dot = *objImages[i];
        dot.setActive(i < objectives.size());
        // Centres the dots: three of them sit at -14, 0 and 14. With a tally they move right by
        // half its width, leaving its room on the left.
        dot.object().position.x = lead / 2 + kPitch * (static_cast<float>(i) - (count - 1) / 2);
        dot.color = i < done ? doneColor : pendingColor;
    }
    if (tally) tally->text = fmt::format("{}/{}", done, objectives.size());
    object().size.x = kPitch * count + kPadding + lead;
    // The right edge stays at rightEnd while the width changes. Three dots without a tally make
    // 52, so the centre is 26 to the left of it.
    object().position.x = rightEnd - object().size.x / 2;
    setActive(!objectives.empty());
}

}  // namespace skyrend
