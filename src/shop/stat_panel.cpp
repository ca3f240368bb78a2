/*
 * Compares a plane's stats with fixed base values and writes the differences as signed whole
 * percentages. The cast drops fractions, so a difference below one percent counts as none.
 */
#include "shop/stat_panel.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "playfield/plane_stats.h"

namespace skyrend {
namespace {

constexpr double kBaseSpeed = 5.4;
constexpr float kBaseTurn = 160;
constexpr double kBaseFireRate = 0.065;

}  // namespace

StatPanel::Percentages StatPanel::percentagesOf(const PlaneStats& stats) {
    return {static_cast<int>((static_cast<double>(stats.SpeedMultiplier) - kBaseSpeed) / kBaseSpeed * 100),
            static_cast<int>((stats.steeringPower - kBaseTurn) / kBaseTurn * 100),
            static_cast<int>((kBaseFireRate - static_cast<double>(stats.fireRate)) / kBaseFireRate * 100)};
}

void StatPanel::show(const PlaneStats& stats) const {
    const Percentages percentages = percentagesOf(stats);
    for (std::size_t stat = 0; stat < figures.size(); ++stat) {
        // The sign is always written, so an equal stat reads +0%.
        figures.at(stat)->text = fmt::format("{:+}%", percentages.at(stat));
    }
    for (const Handle<Object>& picture : pictures) picture->setActive(percentages != Percentages{});
}

}  // namespace skyrend
