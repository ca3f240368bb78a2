#pragma once

#include "engine/core/object.h"

namespace skyrend {

/// Remembers whether the network was there when it was last probed.
class CheckNetConn : public Component {
public:
    static inline Handle<CheckNetConn> instance;

    bool isConnected = false;

    /// Runs at start; the lobbies call it each time they are shown. The last result holds meanwhile.
    void probeAgain();

private:
    void onCreate() override { instance = this; }
    void onShow() override { probeAgain(); }

    Routine checkInternetConnection();

    RoutineId probe_{};
};

}  // namespace skyrend
