#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "flow/game_mode.h"

namespace skyrend {

class SnapScroll;

/// The main menu's strip of banners, each a short cut to the screen before a run: the Christmas one, and
/// beside it that of an online mode, drawn anew each time the menu is shown.
class PromoBanners : public Component {
public:
    /// How long an online mode's banner shows before the next takes its place.
    static constexpr float kSecondsPerBanner = 6;

    /// The first is the Christmas banner, which always shows and takes no part in the draw.
    std::vector<Handle<Object>> banners;
    Handle<SnapScroll> snapScroll;
    int i = 0;  ///< the banner drawn

    void OnClickMultiplayer() const { enter(GameMode::multiplayer); }
    void OnClickTournament() const { enter(GameMode::tournament); }
    void OnClickEvets() const { enter(GameMode::events); }
    void OnClickDuels() const { enter(GameMode::duels); }
    /// The Christmas banner.
    void OnClickHalloween() const;

private:
    void onShow() override;

    void SetBanner();
    void showBanner(int index);
    /// Turns to the next banner in time, but never under a finger, so that a tap acts on what it touched.
    Routine TurnBanners();
    bool isHeld() const;
    void enter(GameMode mode) const;
};

}  // namespace skyrend
