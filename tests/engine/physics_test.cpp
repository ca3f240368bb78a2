/*
 * Drives bodies and colliders through whole engine frames to check when contacts are reported and
 * how bodies move, and tests the overlap of shapes directly. The contact tests count callbacks,
 * either in a counter that outlives the objects or in the component itself.
 */
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "stage.h"

namespace skyrend {
namespace {

// Destroys its object inside the callback, so a count of two for one collision shows that the
// other side was still told.
struct Fragile : Component {
    explicit Fragile(int& contacts) : contacts(contacts) {}

    void onContact(Object& /*other*/) override {
        ++contacts;
        object().destroy();
    }

    int& contacts;
};

Object& launch(GameDriver& game, Vec2 at, Vec2 velocity, int& contacts) {
    return game.engine().world().instantiate(
        [&](Object& made) {
            made.add<Body>().setVelocity(velocity);
            made.add<Collider>(0.5F);
            made.add<Fragile>(contacts);
        },
        at);
}

TEST(Physics, BothSidesHearOfAContactUnlessAColliderIsOff) {
    GameDriver game = emptyStage();
    int contacts = 0;
    launch(game, {0, 0}, {}, contacts).get<Collider>()->setEnabled(false);
    // At 5 units a second it is at x = 2 after one second, having crossed the switched-off
    // collider at 0. The shape at 4 is touched when the centres are 1 apart, at x = 3, after 0.6
    // seconds more than the first...
    launch(game, {-3, 0}, {5, 0}, contacts);
    launch(game, {4, 0}, {}, contacts);
    game.wait(1);
    EXPECT_EQ(contacts, 0);
    game.wait(1);
    EXPECT_EQ(contacts, 2);
    EXPECT_EQ(game.engine().world().children().size(), 1U);
}

TEST(Physics, AContactIsReportedOnceUntilTheShapesPartOrOneIsSwitchedOff) {
    struct Counter : Component {
        void onContact(Object& /*other*/) override { ++contacts; }
        int contacts = 0;
    };
    GameDriver game = emptyStage();
    const auto circle = [](Object& made) {
        made.add<Body>();
        made.add<Collider>(1.0F);
        made.add<Counter>();
    };
    Object& still = game.engine().world().instantiate(circle, {});
    Object& mover = game.engine().world().instantiate(circle, {-1, 0});
    const auto contactsWithMoverAt = [&](float x) {
        // Two circles of radius 1 touch while their centres are less than 2 apart, so 1 and -1 are
        // in contact with the still one at 0, and 3 is not.
        mover.position.x = x;
        game.wait(0.1F);
        return still.get<Counter>()->contacts;
    };
    EXPECT_EQ(contactsWithMoverAt(-1), 1);
    EXPECT_EQ(contactsWithMoverAt(1), 1) << "passing to the other side is the same contact";
    EXPECT_EQ(contactsWithMoverAt(3), 1);
    EXPECT_EQ(contactsWithMoverAt(1), 2);
    mover.setActive(false);
    mover.setActive(true);
    EXPECT_EQ(contactsWithMoverAt(1), 3);
}

TEST(Physics, BoxesTurnClockwiseAndScaleWithTheirPlace) {
    const Shape beam{.place = {{10, 0}, 45, 2}, .size = {0.2F, 4}};
    const auto dotAt = [](Vec2 at) { return Shape{.place = {at}, .radius = 0.1F}; };
    // Scaled by 2, the beam reaches 4 from its centre. This dot lies about 3.5 along the turned
    // beam, the next one on the opposite diagonal, and the last about 4.5 out, past the end.
    EXPECT_TRUE(beam.overlaps(dotAt({12.5F, 2.5F})));
    EXPECT_TRUE(beam.bounds().overlaps(dotAt({12.5F, 2.5F}).bounds()));
    EXPECT_FALSE(beam.overlaps(dotAt({7.5F, 2.5F})));
    EXPECT_FALSE(beam.overlaps(dotAt({13.2F, 3.2F})));
}

TEST(Physics, BodiesMoveEvenlyInSlowMotionAndFollowATeleport) {
    GameDriver game = emptyStage();
    int contacts = 0;
    Object& mover = launch(game, {}, {0, 6}, contacts);
    game.wait(0.1F);
    game.engine().time().scale = 0.1F;
    mover.position = {2, -10};
    for (int frame = 1; frame <= 30; ++frame) {
        game.frame();
        // A speed of 6 at a tenth of the pace gives 0.6 a second, or 0.01 in each of 60 frames.
        EXPECT_NEAR(mover.position.y, -10 + 0.01 * frame, 1e-4);
    }
    EXPECT_EQ(mover.position.x, 2);
}

}  // namespace
}  // namespace skyrend
