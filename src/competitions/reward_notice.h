#pragma once

#include <string>

#include "engine/core/object.h"

namespace skyrend {

class Label;

/// The pop-up that tells of an award's coins and goes away by itself.
class RewardNotice : public Component {
public:
    Handle<Label> rewardText;

    /// Does nothing once its screen is hidden.
    void show(const std::string& message);

private:
    void onHide() override { setActive(false); }

    Routine DisableReward();
};

}  // namespace skyrend
