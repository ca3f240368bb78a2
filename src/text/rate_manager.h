#pragma once

#include "engine/core/object.h"

namespace skyrend {

/// Opens the game's store page, the setting `androidAppStoreUrl`.
class RateManager : public Component {
public:
    static inline Handle<RateManager> instance;

    void rateGame();

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
