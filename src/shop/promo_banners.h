#pragma once

#include <vector>

#include "engine/core/object.h"
#include "flow/game_mode.h"

namespace skyrend {

class SnapScroll;

/// The main menu's strip of banners, each a short cut to the screen before a run: the Christmas one, and
/// beside it that of an online mode, drawn anew each time the menu is shown.
class PromoBanners : public Component {
public:
    /// The first is the Christmas banner, which always shows and takes no part in the draw.
    std::vector<Handle<Object>> banners;
    Handle<SnapScroll> snapScroll;

    void OnClickMultiplayer() const { enter(GameMode::multiplayer); }
    void OnClickTournament() const { enter(GameMode::tournament); }
    void OnClickEvets() const { enter(GameMode::events); }
    void OnClickDuels() const { enter(GameMode::duels); }
    /// The Christmas banner.
    void OnClickHalloween() const;

private:
    void onShow() override { SetBanner(); }

    void SetBanner() const;
    void enter(GameMode mode) const;
};

}  // namespace skyrend
