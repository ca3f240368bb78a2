#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/draw/outline.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/services.h"

namespace skyrend {

/// A texture and its measures in pixels. A line of text may have clear pixels to its right and below.
struct Sheet {
    std::unique_ptr<platform::Texture> texture;
    Vec2 size{};
    Outline outline;
    float baseline = 0;  ///< of a line of text, from the top
};

/// Makes the textures that drawing needs, at the size they are drawn, and forgets those long unused; the
/// texture of a forgotten line of text waits a while for a new line of about its size. A sheet is good until
/// the end of the frame.
class TextureCache {
public:
    explicit TextureCache(platform::Services& services);

    /// A vector picture such as "icons/play", rasterised to fit a box of pixels.
    const Sheet& picture(std::string_view name, Vec2 box);
    /// The blurred white silhouette of a picture, on a sheet that is a little larger.
    const Sheet& shadow(std::string_view name, Vec2 box);
    const Sheet& text(std::string_view line, platform::FontStyle style);
    /// A white disc, or ring, to be sliced into a panel. Its edge fades over `softness` pixels.
    const Sheet& disc(int radius, int outline, int softness);
    Sheet upload(const platform::Bitmap& bitmap) const;

    /// Called between frames.
    void trim();

private:
    struct Entry {
        Sheet sheet;
        std::uint64_t lastUse = 0;
    };

    /// A texture that held a line of text no longer drawn, kept to take another line of its size class.
    struct Spare {
        platform::PixelSize size;
        std::unique_ptr<platform::Texture> texture;
    };

    template <class Make>
    const Sheet& fetch(Make make);
    Sheet uploadText(const platform::Bitmap& rendered);
    void forget(const std::string& key, Entry& entry);
    platform::Bitmap rasterise(std::string_view name, platform::PixelSize box) const;
    void forgetIdleText();

    platform::Services& services_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
    std::uint64_t frame_ = 0;
    float pixelsHeld_ = 0;
    float pixelBudget_;
    std::deque<Spare> spares_;  ///< oldest first
    float sparePixels_ = 0;
};

}  // namespace skyrend
