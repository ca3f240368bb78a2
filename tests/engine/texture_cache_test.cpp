#include "engine/draw/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/graphics.h"
#include "stage.h"

namespace skyrend {
namespace {

/// Passes drawing on, counting the textures made and those given new pixels.
class CountingGraphics : public platform::Graphics {
public:
    explicit CountingGraphics(platform::Graphics& real) : real_(real) {}

    int made = 0;
    int updated = 0;

    platform::PixelSize screenSize() const override { return real_.screenSize(); }
    std::unique_ptr<platform::Texture> createTexture(const platform::Bitmap& bitmap) override {
        ++made;
        return real_.createTexture(bitmap);
    }
    void updateTexture(platform::Texture& texture, const platform::Bitmap& bitmap) override {
        ++updated;
        real_.updateTexture(texture, bitmap);
    }
    void clear(platform::Rgba color) override { real_.clear(color); }
    void setClip(std::optional<platform::PixelRect> area) override { real_.setClip(area); }
    void draw(const platform::Texture* texture, platform::Blend blend,
              std::span<const platform::Vertex> vertices, std::span<const int> indices) override {
        real_.draw(texture, blend, vertices, indices);
    }
    platform::Bitmap capture() override { return real_.capture(); }
    void present() override { real_.present(); }

private:
    platform::Graphics& real_;
};

// A clock's lines come one a second, and a score's lines are seldom as wide as the last: each takes the
// texture of one that is no longer drawn and about its size, rather than having the driver make and free
// one every second.
TEST(TextureCache, ANewLineTakesTheTextureOfAnIdleLineOfAboutItsSize) {
    GameDriver game = emptyStage();
    const platform::Services& real = game.engine().services();
    CountingGraphics graphics{real.graphics};
    platform::Services services{
        graphics,   real.images, real.fonts,       real.input,         real.audio,      real.preferences,
        real.clock, real.http,   real.advertising, real.gamesServices, real.shareSheet, real.addressOpener,
        real.views, real.config, real.locale,      real.assetFolder,   real.dataFolder};
    TextureCache cache{services};
    constexpr platform::FontStyle kStyle{.pixelSize = 24};
    constexpr int kMinuteOfFrames = 3600;
    const auto idleForAMinute = [&] {
        for (int frame = 0; frame < kMinuteOfFrames; ++frame) cache.trim();
    };

    const Vec2 first = cache.text("00:12", kStyle).size;
    idleForAMinute();
    EXPECT_EQ(cache.text("00:13", kStyle).size, first);
    EXPECT_EQ(graphics.made, 1);
    EXPECT_EQ(graphics.updated, 1);

    ASSERT_NE(real.fonts.render("Score 7", kStyle).bitmap.size,
              real.fonts.render("Score 12", kStyle).bitmap.size);
    cache.text("Score 7", kStyle);
    idleForAMinute();
    cache.text("Score 12", kStyle);
    EXPECT_EQ(graphics.made, 2);
    EXPECT_EQ(graphics.updated, 2);

    cache.text("a longer line of words", kStyle);  // no idle line has about its size
    EXPECT_EQ(graphics.made, 3);
}

}  // namespace
}  // namespace skyrend
