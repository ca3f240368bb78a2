#pragma once

/// The order in which the world is drawn, from the far sky to what lies over everything.
namespace skyrend::layers {

inline constexpr int kSky = 0;
inline constexpr int kSkyEffects = 5;
inline constexpr int kClouds = 10;
inline constexpr int kLane = 15;
inline constexpr int kTrails = 20;
inline constexpr int kPickUps = 30;
inline constexpr int kFlares = 35;
inline constexpr int kBullets = 40;
inline constexpr int kMissiles = 50;
inline constexpr int kExhausts = 55;
inline constexpr int kPlane = 60;
inline constexpr int kPlaneParts = 62;
inline constexpr int kPowers = 65;
inline constexpr int kExplosions = 70;
inline constexpr int kWeather = 80;

}  // namespace skyrend::layers
