/*
 * Creates the two cloud fields, each an object in the world with a CloudsSpawner that holds its
 * choice of clouds and its colours for the light and dark looks.
 */
#include <fmt/format.h>

#include <array>

#include "engine/engine.h"
#include "playfield/clouds_spawner.h"
#include "playfield/layers.h"
#include "scene/field/field_scene.h"

namespace skyrend {
namespace {

/// Smaller clouds are fainter, as if they lay farther below.
struct Depth {
    float width;
    float opacity;
};

constexpr std::array<Depth, 3> kDepths{{{2.1F, 0.5F}, {3, 0.75F}, {4.2F, 1}}};

// Pictures are numbered from 1, and each is listed once per depth. Five pictures give 5 * 3 = 15
// entries, beginning with skies/cloud-1 at widths 2.1, 3 and 4.2.
CloudsSpawner& addClouds(Engine& engine, std::string name, std::string_view picture, int pictures) {
    auto& clouds = engine.world().addChild(std::move(name)).add<CloudsSpawner>();
    clouds.layer = layers::kClouds;
    for (int number = 1; number <= pictures; ++number) {
        for (const auto [width, opacity] : kDepths) {
            clouds.cloudsList.push_back({fmt::format("skies/{}-{}", picture, number), width, opacity});
        }
    }
    return clouds;
}

}  // namespace

Object& buildNormalClouds(Engine& engine) {
    CloudsSpawner& clouds = addClouds(engine, "Clouds", "cloud", 5);
    clouds.lightColor = kWhite.withAlpha(0.7F);
    clouds.darkColor = rgb(0xB4C8FF, 0.18F);
    return clouds.object();
}

Object& buildChristmasClouds(Engine& engine) {
    CloudsSpawner& clouds = addClouds(engine, "ChristmasClouds", "xmas-cloud", 3);
    // Both looks share one colour, so these clouds do not change with the look.
    clouds.lightColor = clouds.darkColor = kWhite.withAlpha(0.35F);
    return clouds.object();
}

}  // namespace skyrend
