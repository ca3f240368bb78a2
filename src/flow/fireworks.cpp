/*
 * Runs an endless routine that waits, moves the emitter and fires sparks and flash in one shared
 * random colour.
 */
#include "flow/fireworks.h"

#include <array>

#include "engine/effects/particles.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr std::array kColors{rgb(0xFFE08A), rgb(0xFF9ED2), rgb(0x9BEBFF), rgb(0xB6FFB0)};
constexpr Span kPause{0.25F, 0.6F};
constexpr int kSparks = 36;

}  // namespace

Routine Fireworks::display() {
    Random& random = engine().decorRandom();
    while (true) {
        co_await seconds(random.number(kPause.min, kPause.max));
        // Read afresh for each burst, so a view that has changed size is still covered, half on
        // either side of its centre.
        const Vec2 reach = engine().camera().view().size() / 2.0F;
        sparks->object().position = {random.number(-reach.x, reach.x), random.number(-reach.y, reach.y)};
        sparks->style.tints = flash->style.tints = {random.pick(kColors)};
        sparks->emit(kSparks);
        flash->emit(1);
    }
}

}  // namespace skyrend
