#pragma once

#include <string>
#include <vector>

#include "competitions/christmas_plane.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

/// Where every Christmas run begins: the choice of plane, the tips and the way to the board.
class ChristmasPreGameGUI : public Component {
public:
    static inline Handle<ChristmasPreGameGUI> instance;

    std::vector<ChristmasPlane> planes;
    /// Kept here because it has to outlast the plane: a continue and the results both need it.
    int christmasPlaneID = ChristmasPlane::vipPlanelId;

    Handle<Object> leaderboardPanel;
    Handle<Object> noCoinsPopup;

    const ChristmasPlane& chosenPlane() const { return planes.at(christmasPlaneID); }

    void OnPlayButtonClick();
    void OnHomeButtonClick();
    void OnClickLeaderboard(bool isOn);
    void OnClickOK();

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
