#pragma once

#include "engine/core/object.h"

namespace skyrend {

/// Destroys its object after seconds of game time.
class SelfDestroy : public Component {
public:
    explicit SelfDestroy(float destructionTime = 15) : destructionTime(destructionTime) {}

    float destructionTime;

private:
    void onStart() override { startRoutine(expire()); }

    Routine expire() {
        co_await seconds(destructionTime);
        object().destroy();
    }
};

}  // namespace skyrend
