/*
 * Dresses a Christmas screen with its banner, its lights and its claim pop-ups; claimPopups also
 * hands the parts it builds to the host, which has to exist first.
 */
#include "scene/christmas/trimmings.h"

#include "competitions/christmas_board_host.h"
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "scene/competitions/competitions_scene.h"
#include "text/localization_manager.h"

namespace skyrend::christmas {
namespace {

// Height over width of the pictures.
constexpr float kGarlandShape = 40.0F / 360;
constexpr float kSnowShape = 28.0F / 240;

}  // namespace

Object& screen(Engine& engine, std::string name) {
    Object& root = ui::screen(engine.interface(), std::move(name), Look::Rule::alwaysDark);
    playOnShow(root, animations::fadeIn());
    return root;
}

Object& banner(Object& parent, ui::Place place, std::string title) {
    Object& plate = ui::panel(parent, "titlePlate", place, theme::coloured(theme::kChristmas)).object();
    // The cap is 4 units wider than the plate at either end, and its height follows from the
    // width: a plate of 328 gets a cap of 336 by 39.2. This reads the size of the place, so a
    // banner needs a place with a fixed width, not a stretched one.
    const float width = place.size.x + 8;
    ui::picture(plate, "snow", ui::top(0, -2, width, width * kSnowShape), "art/xmas-snow-cap");
    for (const float side : {-1.0F, 1.0F}) {
        ui::icon(plate, "snowflake", ui::centre(side * (place.size.x / 2 - 20), -2, 18, 18));
    }
    ui::label(plate, "title", ui::inset(36, 10, 36, 6), std::move(title), ui::kHeading);
    return plate;
}

void garland(Object& parent, float y, float width) {
    ui::picture(parent, "garland", ui::top(0, y, width, width * kGarlandShape), "art/xmas-garland");
}

void claimPopups(ChristmasBoardHost& host) {
    const ui::MessagePopup error =
        ui::messagePopup(host.object(), "errorPopup", "art/error",
                         ui::call(host, &ChristmasBoardHost::OnClickPopupPanelOkButton));
    // Only the title is fixed here. The body goes to the host as popupInfoText, to be filled when
    // a claim fails.
    error.title.text = LocalizationManager::error;
    host.popupPanel = error.root;
    host.popupInfoText = error.body;
    host.rewardPopup = ui::rewardNotice(host.object());
}

}  // namespace skyrend::christmas
