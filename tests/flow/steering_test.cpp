/*
 * Presses and releases a simulated finger, lets game time pass and compares the plane's rotation
 * and position with its steeringPower and SpeedMultiplier. Rotation is in degrees, 0 flying
 * towards positive y and 90 towards positive x. EmptySky puts the plane into a run, while a plain
 * GameDriver leaves it behind the menu.
 */
#include <gtest/gtest.h>

#include "flow/controller.h"
#include "flow/plane_controller.h"
#include "flow/preference_keys.h"
#include "lab/pilot/empty_sky.h"
#include "text/settings.h"

namespace skyrend::lab {
namespace {

Object& plane() {
    return PlaneController::instance->object();
}

TEST(Steering, TheJoystickTurnsThePlaneTowardsTheFingerAtItsTurnRate) {
    EmptySky game;
    const Controller& joystick = *Controller::instance;
    const Vec2 centre = joystick.center->worldPosition();

    game.press(centre + Vec2{80, 0});
    // A quarter of a second gives a quarter of the turn rate. The further second is enough to
    // finish the turn, which then has to stop at 90 instead of swinging past.
    game.wait(0.25F);
    EXPECT_NEAR(plane().rotation, PlaneController::instance->steeringPower / 4, 3);
    EXPECT_LT(glm::distance(joystick.stick->worldPosition(), centre), 60) << "the knob stays on its base";
    game.wait(1);
    EXPECT_NEAR(plane().rotation, 90, 0.5);

    game.release();
    const Vec2 from = plane().position;
    game.wait(1);
    EXPECT_EQ(joystick.stick->worldPosition(), centre);
    EXPECT_NEAR(plane().position.x - from.x, PlaneController::instance->SpeedMultiplier, 0.05);
    EXPECT_EQ(game.engine().camera().position, plane().position);

    const float heading = plane().rotation;
    game.press(game.find("CareerDisplay/pause")->worldPosition());
    game.wait(0.3F);
    EXPECT_EQ(plane().rotation, heading) << "a finger on a button does not steer";
}

TEST(Steering, EachHalfOfTheScreenTurnsThePlaneItsWay) {
    GameSetup setup = EmptySky::veteran();
    // The veteran's own store function is copied into the lambda before the assignment replaces
    // it, and it runs first, so that only the controller choice differs.
    setup.store = [seasoned = setup.store](platform::Preferences& store) {
        seasoned(store);
        store.setInt(keys::kControllerIndex, Settings::kTouchHalves);
    };
    EmptySky game{setup};
    EXPECT_FALSE(game.isShown("joystick"));

    for (const float side : {1.0F, -1.0F, 0.0F}) {
        const float before = plane().rotation;
        game.press({100 * side, 0});
        game.wait(0.5F);
        game.release();
        game.wait(0.1F);
        EXPECT_NEAR(plane().rotation - before, side * 0.4F * PlaneController::instance->steeringPower, 2.5);
    }
}

TEST(Steering, BehindTheMenuThePlaneFliesStraightAndWrapsAround) {
    GameDriver game;
    // The plane starts just short of the edge, crosses it within the half second and comes out
    // near -1498, with x set from 7 to 0.
    plane().position = {7, 1499};
    game.press({150, 0});
    game.wait(0.5F);
    EXPECT_EQ(plane().rotation, 0);
    EXPECT_EQ(plane().position.x, 0);
    EXPECT_NEAR(plane().position.y, -1498, 1);
}

TEST(Steering, ThePlaneCoversTheSameWayInEveryFrameWhateverTheRates) {
    EmptySky game{GameMode::survival};
    for (const float frame : {1 / 60.0F, 1 / 144.0F, 1 / 37.0F}) {
        for (int i = 0; i < 20; ++i) {
            // Measured frame by frame, so that a long step cannot make up for a short one.
            const float before = plane().position.y;
            game.frame(frame);
            ASSERT_NEAR(plane().position.y - before,
                        PlaneController::instance->SpeedMultiplier * 1.5F * frame, 0.001);
        }
    }
}

}  // namespace
}  // namespace skyrend::lab
