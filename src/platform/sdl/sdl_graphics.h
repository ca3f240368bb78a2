#pragma once

#include "platform/graphics.h"
#include "platform/sdl/sdl_support.h"

namespace skyrend::platform {

/// Graphics over an SDL window's renderer, letterboxed when the window is not the size of the screen.
class SdlGraphics : public Graphics {
public:
    /// The screen keeps the size in pixels that the window has now, unless one is given.
    SdlGraphics(SDL_Window& window, std::optional<PixelSize> screen, Uint32 rendererFlags);

    PixelSize screenSize() const override { return screen_; }
    std::unique_ptr<Texture> createTexture(const Bitmap& bitmap) override;
    void updateTexture(Texture& texture, const Bitmap& bitmap) override;
    void clear(Rgba color) override;
    void setClip(std::optional<PixelRect> area) override;
    void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    Bitmap capture() override;
    void present() override;

private:
    PixelSize outputSize() const;
    void submit();
    void returnFreedMemory();
    void chooseTarget();
    void showCanvas();

    RendererHandle renderer_;
    PixelSize screen_;
    TextureHandle canvas_;            ///< drawn on in place of the window while their sizes differ
    std::size_t pixelsUploaded_ = 0;  ///< since memory was last returned
    std::size_t trianglesHeld_ = 0;   ///< since the driver was last given any
    void (*glFlush_)() = nullptr;     ///< where OpenGL does the drawing
};

}  // namespace skyrend::platform
