#pragma once

#include <cstdint>

namespace skyrend {
class Engine;
class Label;
enum class RewardAdOption;
}  // namespace skyrend

/// What the main menu's offers have in common.
namespace skyrend::offers {

inline constexpr float kDaySeconds = 24 * 60 * 60;

std::uint64_t now(const Engine& engine);
/// Whole seconds. A clock that was set back before that moment gives an enormous time, which ends any offer.
double secondsSince(const Engine& engine, std::uint64_t ticks);

/// Writes "01:05:09" on the one label and "01HR 05MIN 09SEC" on the other.
void showTimeLeft(double seconds, Label& digits, Label& words);

/// Shows the video that pays this offer.
void watchVideoFor(RewardAdOption offer);

}  // namespace skyrend::offers
