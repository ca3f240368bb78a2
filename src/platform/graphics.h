#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap.h"

namespace skyrend::platform {

/// A bitmap made ready for drawing. It must not outlive the Graphics that made it.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A corner of a triangle: pixels from the top-left of the screen, a tint, and a place in the texture (0..1).
struct Vertex {
    float x = 0;
    float y = 0;
    Rgba color;
    float u = 0;
    float v = 0;
};

enum class Blend { alpha, additive, opaque };

/// Draws tinted, textured triangles on a screen whose size never changes.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual PixelSize screenSize() const = 0;
    virtual std::unique_ptr<Texture> createTexture(const Bitmap& bitmap) = 0;
    /// Gives a texture that no drawing of this frame has used new pixels, of the size it was made with.
    virtual void updateTexture(Texture& texture, const Bitmap& bitmap) = 0;

    /// Begins a frame.
    virtual void clear(Rgba color) = 0;
    virtual void setClip(std::optional<PixelRect> area) = 0;
    /// Without a texture the triangles are plain colour.
    virtual void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    /// What has been drawn since `clear`, at the screen's size; call it before `present`.
    virtual Bitmap capture() = 0;
    virtual void present() = 0;
};

}  // namespace skyrend::platform
