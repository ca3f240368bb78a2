/*
 * Stops the engine's clock during two text fades and lets it run again: the fade-in completes
 * during the pause, while both fades out wait for the clock.
 */
#include "playfield/text_fades.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "support/game_driver.h"

namespace skyrend {
namespace {

TEST(TextFades, APauseFinishesAFadeInButHoldsBackTheFadesOut) {
    GameDriver game{{.scene = [](Engine& /*engine*/) {}}};
    Object& inAndOut = game.engine().interface().addChild("inAndOut");
    // This effect fades in and later out, so both halves are seen on one object.
    inAndOut.add<FadeEffectText>(1.0F);
    auto& out = game.engine().interface().addChild("out").add<Label>();
    out.object().add<TextFadeOutEffect>();

    game.engine().time().scale = 0;
    game.wait(10);
    EXPECT_EQ(inAndOut.opacity, 1);
    EXPECT_EQ(out.color, kWhite);

    game.engine().time().scale = 1;
    game.wait(7.2F);
    EXPECT_EQ(inAndOut.opacity, 0);
    EXPECT_EQ(out.color, kWhite.withAlpha(0));
}

}  // namespace
}  // namespace skyrend
