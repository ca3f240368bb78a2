#pragma once

#include "engine/core/object.h"

namespace skyrend {

/// Remembers whether the network was there when it was last probed.
///
/// A probe that only ran out of time says nothing of the network: the page may just be slow.
class CheckNetConn : public Component {
public:
    static inline Handle<CheckNetConn> instance;

    bool isConnected = false;

    /// Runs at start; the lobbies call it each time they are shown, and a match when it begins. The last
    /// result holds meanwhile. Gives the number of the probe that it starts.
    int probeAgain();
    /// Whether a probe started after the one of that number found no network.
    bool lostSince(int probe) const { return !isConnected && lostIn_ > probe; }
    /// Whether the newest probe has ended, and found no network. One still waiting for its page proves
    /// nothing, whatever an older one found.
    bool foundNoNetwork() const { return lostIn_ == probesBegun_ && lostIn_ > 0; }

private:
    void onCreate() override { instance = this; }
    void onShow() override { probeAgain(); }

    Routine checkInternetConnection(int number);

    RoutineId probe_{};
    int probesBegun_ = 0;
    int lostIn_ = 0;  ///< the number of the probe that last found no network
};

}  // namespace skyrend
