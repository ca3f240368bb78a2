#pragma once

#include <vector>

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class ObjectiveDots;

/// The briefing before an offline run. The career has one, with the level's objectives and the pro-mode
/// switch; survival and time attack share another that explains the mode.
class PreGameGUI : public Component {
public:
    /// The career's briefing, which is built last.
    static inline Handle<PreGameGUI> instance;

    /// Reads the career level anew and rewrites the objectives and the tip.
    void GetPlayerLevel();
    void showTips();

    void OnPlayButtonClick();
    void OnShopButtonClick();
    void OnHomeButtonClick();
    void OnProModeButtonClick();
};

}  // namespace skyrend
