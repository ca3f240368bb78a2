#pragma once

#include "scene/widgets/widgets.h"

namespace skyrend {

/// The rays that turn slowly behind whatever is on offer.
inline void goldenRays(Object& parent, ui::Place place) {
    constexpr float kSecondsPerTurn = 40;
    ui::rays(parent, place, {theme::kMultiplayer, theme::kGold.withAlpha(0.6F)}, kSecondsPerTurn);
}

}  // namespace skyrend
