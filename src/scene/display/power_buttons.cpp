/*
 * Builds the screen that holds one thumb button for each power in kKinds, and wires each button to
 * its method of InGameVipButtons. The buttons and their counts are stored in powers.controls by
 * table position.
 */
#include "engine/engine.h"
#include "run/in_game_vip_buttons.h"
#include "scene/display/display_parts.h"
#include "scene/display/displays.h"

namespace skyrend {
namespace {

using Powers = InGameVipButtons;

struct Kind {
    const char* name;  // of the button and of its glyph
    void (Powers::*use)();
};

// The order decides which slot of controls a power gets, so it must match what reads them by
// index. A missing row would still compile and leave a null name and method.
constexpr std::array<Kind, Powers::kPowers> kKinds{{{"shield", &Powers::OnUseShield},
                                                    {"booster", &Powers::OnUseBooster},
                                                    {"shockwave", &Powers::OnUseShockwave},
                                                    {"laser", &Powers::OnUseLaser},
                                                    {"invisibility", &Powers::OnUseInvisblility}}};

}  // namespace

void buildPowerButtons(Engine& engine) {
    Object& screen = ui::screen(engine.interface(), "Powers");
    auto& powers = screen.add<Powers>();
    powers.buttonPanel = ui::group(screen, "buttons");
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const auto [name, use] = kKinds[i];
        // All buttons get the same place, on the left because of the negated x.
        const auto [button, count] = display::thumbButton(*powers.buttonPanel, name, -display::kThumb.x, name,
                                                          theme::kCareer, ui::call(powers, use));
        powers.controls[i] = {button, count};
    }
    screen.setActive(true);
}

}  // namespace skyrend
