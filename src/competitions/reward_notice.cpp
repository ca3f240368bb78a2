#include "competitions/reward_notice.h"

#include "engine/ui/label.h"

namespace skyrend {
namespace {

constexpr float kSecondsShown = 3;

}  // namespace

void RewardNotice::show(const std::string& message) {
    if (!object().parent()->isShown()) return;
    rewardText->text = message;
    setActive(false);  // a second award pops in afresh and gets its full time
    setActive(true);
    startRoutine(DisableReward());
}

Routine RewardNotice::DisableReward() {
    co_await seconds(kSecondsShown);
    setActive(false);
}

}  // namespace skyrend
