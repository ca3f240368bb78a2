/*
 * Gives the timed offers their clock arithmetic, their countdown texts and their way to a video.
 * Times are kept in clock ticks and turned into seconds only to be compared or shown.
 */
#include "shop/offer_tools.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "platform/clock.h"
#include "shop/ads_coordinator.h"
#include "text/localization_manager.h"

namespace skyrend::offers {

std::uint64_t now(const Engine& engine) {
    return engine.services().clock.ticks();
}

double secondsSince(const Engine& engine, std::uint64_t ticks) {
    // Integer division drops the part of a second that has not passed yet.
    const std::uint64_t seconds = (now(engine) - ticks) / platform::Clock::kTicksPerSecond;
    return static_cast<double>(seconds);
}

void showTimeLeft(double seconds, Label& digits, Label& words) {
    using Texts = LocalizationManager;
    // Clamped before the cast, since a double beyond int's range cannot be converted. Negative
    // time shows as zero, and more than a day as 24:00:00.
    const int left = static_cast<int>(std::clamp<double>(seconds, 0, kDaySeconds));
    const int hours = left / 3600;
    const int minutes = left / 60 % 60;
    digits.text = fmt::format("{:02}:{:02}:{:02}", hours, minutes, left % 60);

    const auto inUnit = [](const std::string& unit, int amount) {
        return fillIn(unit, {fmt::format("{:02}", amount)});
    };
    words.text = inUnit(Texts::secString, left % 60);
    // The phrase grows from the seconds leftwards and leaves out leading zero units: 9 seconds
    // give one part, 69 give two, and 3609 give three with 00 minutes in the middle.
    if (hours > 0 || minutes > 0) words.text = Texts::phrase(inUnit(Texts::minString, minutes), words.text);
    if (hours > 0) words.text = Texts::phrase(inUnit(Texts::hourString, hours), words.text);
}

void watchVideoFor(RewardAdOption offer) {
    playButtonSound();
    // Must be set before the video is asked for, because the reward is chosen by this id.
    savedState().rewardAdId = static_cast<int>(offer);
    SaveManager::Instance->UpdateState();
    AdsCoordinator::instance->ShowRewardVideo();
}

}  // namespace skyrend::offers
