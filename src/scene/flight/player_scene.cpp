/*
 * Builds what the player steers with and the manager that makes planes. Two sets of controls, the
 * joystick and the Christmas lane's buttons, go under one screen and both start inactive. The lane
 * controls must be built before the plane template, which keeps a handle to them for every plane
 * it furnishes. The flare and bullet functions are only handed over here; the manager holds them
 * as templates.
 */
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "flow/controller.h"
#include "flow/fixed_touch_field.h"
#include "flow/player_manager.h"
#include "flow/red_controller.h"
#include "flow/red_controller_container.h"
#include "flow/xmas_controller.h"
#include "flow/xmas_controller_long_press.h"
#include "scene/flight/flight_scene.h"
#include "scene/flight/plane_template.h"
#include "scene/flight/weapon_templates.h"
#include "scene/widgets/widgets.h"

namespace skyrend {
namespace {

constexpr float kKnobSide = 52;
constexpr float kKnobTravel = 36;

void buildJoystick(Object& controls) {
    auto& controller = controls.add<Controller>();
    Object& joystick = ui::group(controls, "joystick", flight::kJoystickPlace);
    joystick.setActive(false);
    // The base turns to face the finger; the ring's arrows stay upright.
    ui::picture(joystick, "ring", ui::fill(), "field/joystick-base");
    // The knob is a child of the base and so turns with it, while the ring is a sibling and does
    // not.
    Object& base = ui::group(joystick, "base");
    base.add<RedControllerContainer>();
    Object& knob =
        ui::picture(base, "knob", ui::centre(0, 0, kKnobSide, kKnobSide), "field/joystick-knob").object();
    knob.add<RedController>(kKnobTravel);
    controller.MainController = joystick;
    controller.center = base;
    controller.stick = knob;
}

// `held` and `released` must be a matching pair, or a slide that was begun would not be taken back
// when the finger lifts.
void buildSlideButton(Object& lane, const std::string& side, float x, ui::Action held, ui::Action released) {
    Object& button = ui::panel(lane, side, ui::bottom(x, 44, 64, 64), theme::chip()).object();
    ui::icon(button, side, ui::centre(0, 0, 28, 28));
    auto& press = button.add<XmasControllerLongPress>();
    press.isLeft = x > 0;  // the world's x runs against the screen's
    press.onLongPress = std::move(held);
    press.onRelease = std::move(released);
}

Object& buildLaneControls(Object& controls) {
    Object& lane = ui::group(controls, "xmasController");
    lane.setActive(false);
    // Each plane's controller picks this component up from the lane object when the plane is
    // furnished.
    lane.add<FixedTouchField>();
    auto& slide = lane.add<XmasController>();
    // The left button, at x = -132, calls Right, and the right one calls Left, for the same reason
    // that `isLeft` is turned round above.
    buildSlideButton(lane, "left", -132, ui::call(slide, &XmasController::Right),
                     ui::call(slide, &XmasController::RemoveRight));
    buildSlideButton(lane, "right", 132, ui::call(slide, &XmasController::Left),
                     ui::call(slide, &XmasController::RemoveLeft));
    return lane;
}

}  // namespace

PlayerManager& buildPlayer(Engine& engine) {
    Object& controls = ui::screen(engine.interface(), "Controls");
    controls.setActive(true);
    buildJoystick(controls);

    auto& player = engine.world().addChild("Player").add<PlayerManager>();
    player.planeToSpawn = planeTemplate(buildLaneControls(controls));
    player.FlaresCollider = furnishFlare;
    player.bullets = furnishBullet;
    return player;
}

}  // namespace skyrend
