#pragma once

#include "engine/effects/animator.h"
#include "scene/widgets/widgets.h"

namespace skyrend {

/// The rays that turn slowly behind whatever is on offer.
inline void goldenRays(Object& parent, ui::Place place) {
    constexpr float kSecondsPerTurn = 40;
    const Themed<Face> face = theme::picture("art/rays", {theme::kMultiplayer, theme::kGold.withAlpha(0.6F)});
    Object& rays = ui::panel(parent, "rays", place, face).object();
    rays.add<Animator>().define(Animator::kOnShow, animations::spin(kSecondsPerTurn));
}

}  // namespace skyrend
