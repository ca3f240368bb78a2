/*
 * Has each drawable append a character to a shared page, so that the order of drawing can be read
 * as a string after one frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/drawable.h"
#include "stage.h"

namespace skyrend {
namespace {

/// Writes its letter when it is drawn, and a dot for its shadow.
class Letter : public Drawable {
public:
    Letter(std::string& page, char letter, int layer, int sublayer) : page_(page), letter_(letter) {
        this->layer = layer;
        this->sublayer = sublayer;
    }

    void drawShadow(Painter& /*painter*/, const DrawContext& /*context*/) const override { page_ += '.'; }
    void draw(Painter& /*painter*/, DrawContext& /*context*/) override { page_ += letter_; }

private:
    std::string& page_;
    char letter_;
};

TEST(WorldDrawing, GoesByLayerThenSublayerThenAgeWithEachLayersShadowsFirst) {
    std::string page;
    const GameDriver game = emptyStage();
    Object& world = game.engine().world();
    world.addChild("d").add<Letter>(page, 'd', 2, 0);
    world.addChild("b").add<Letter>(page, 'b', 1, 5);
    world.addChild("c").add<Letter>(page, 'c', 1, 5);
    world.addChild("a").add<Letter>(page, 'a', 1, 0);

    game.engine().frame(GameDriver::kFrameSeconds, true);
    // Layer 1 puts down three shadows, then a for its lower sublayer, then b before c because it
    // was added first. Only then does layer 2 draw its shadow and d.
    EXPECT_EQ(page, "...abc.d");
}

}  // namespace
}  // namespace skyrend
