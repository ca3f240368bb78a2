/*
 * Draws triangles with SDL's renderer on a screen whose size stays fixed while the window's may
 * change. A frame starts with clear, which picks the target: the window when the sizes match, or
 * else a canvas texture of the screen's size. Draws gather on that target, and present copies a
 * canvas into the window before showing it. Two counters run alongside: triangles since the last
 * submit, which let a crowded frame start early, and pixels uploaded, which decide when clear
 * gives free heap memory back.
 */
#include "platform/sdl/sdl_graphics.h"

#include <fmt/core.h>

#include <bit>
#include <string_view>

#include "platform/letterbox.h"
#include "platform/log.h"
#include "platform/memory.h"

namespace skyrend::platform {
namespace {

static_assert(sizeof(Rgba) == sizeof(SDL_Color), "vertices are handed to SDL as they are");

constexpr std::size_t kTrianglesWorthSubmitting = 800;

struct SdlTexture final : Texture {
    TextureHandle handle;
};

SDL_BlendMode toSdl(Blend blend) {
    switch (blend) {
        case Blend::alpha: return SDL_BLENDMODE_BLEND;
        case Blend::additive: return SDL_BLENDMODE_ADD;
        case Blend::opaque: break;
    }
    return SDL_BLENDMODE_NONE;
}

SDL_Rect toSdl(PixelRect area) {
    return {area.x, area.y, area.width, area.height};
}

int pitchOf(PixelSize size) {
    // Bytes from one row to the next: rows are packed, so a width of 100 gives 400.
    return size.width * static_cast<int>(sizeof(Rgba));
}

RendererHandle createRenderer(SDL_Window& window, Uint32 flags) {
    // These settings must come before the renderer is created. The scale quality is taken up by
    // textures as they are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the game is flat
    RendererHandle renderer{SDL_CreateRenderer(&window, -1, flags)};
    if (!renderer) throwSdlError("cannot draw in the window");
    return renderer;
}

}  // namespace

// The renderer is initialised before the screen size, because outputSize asks the renderer for it.
SdlGraphics::SdlGraphics(SDL_Window& window, std::optional<PixelSize> screen, Uint32 rendererFlags)
    : renderer_(createRenderer(window, rendererFlags)), screen_(screen.value_or(outputSize())) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // The prefix also matches the OpenGL ES renderers. With others the pointer stays null and
    // submit skips the call.
    if (std::string_view{info.name}.starts_with("opengl")) {
        glFlush_ = std::bit_cast<decltype(glFlush_)>(SDL_GL_GetProcAddress("glFlush"));
    }
    log(fmt::format("Drawing {}x{} with {} on {}", screen_.width, screen_.height, info.name,
                    SDL_GetCurrentVideoDriver()));
}

std::unique_ptr<Texture> SdlGraphics::createTexture(const Bitmap& bitmap) {
    // SDL makes no texture without an area, so an empty bitmap becomes a single pixel.
    if (bitmap.pixels.empty()) return createTexture({{1, 1}, {Rgba{}}});

    auto texture = std::make_unique<SdlTexture>();
    texture->handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.size.width, bitmap.size.height));
    if (!texture->handle) throwSdlError("cannot make a texture");
    SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), pitchOf(bitmap.size));
    pixelsUploaded_ += bitmap.pixels.size();
    return texture;
}

// The null rectangle means the whole texture, so the bitmap must have the size that the texture
// was created with.
void SdlGraphics::updateTexture(Texture& texture, const Bitmap& bitmap) {
    SDL_UpdateTexture(static_cast<SdlTexture&>(texture).handle.get(), nullptr, bitmap.pixels.data(),
                      pitchOf(bitmap.size));
    pixelsUploaded_ += bitmap.pixels.size();
}

// Has to open each frame, since present leaves the window as the target even when a canvas is in
// use. The target is chosen before the clip is lifted because SDL keeps a clip for each target.
void SdlGraphics::clear(Rgba color) {
    trianglesHeld_ = 0;
    returnFreedMemory();
    chooseTarget();
    setClip(std::nullopt);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

void SdlGraphics::setClip(std::optional<PixelRect> area) {
    if (!area) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    // SDL takes an empty rectangle to mean no clipping at all.
    constexpr SDL_Rect kOffScreen{-1, -1, 1, 1};
    // An area of width 0 thus becomes the one pixel at -1, -1, which lies outside the picture and
    // hides everything drawn.
    const SDL_Rect clip = area->width > 0 && area->height > 0 ? toSdl(*area) : kOffScreen;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void SdlGraphics::draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;

    SDL_Texture* handle = texture ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
    // SDL takes the blend mode from the texture if there is one and from the renderer if not.
    // Either keeps its last mode, so it is set on each draw.
    if (handle) {
        SDL_SetTextureBlendMode(handle, toSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), toSdl(blend));
    }
    constexpr int kStride = sizeof(Vertex);
    // SDL steps through the vertices by the stride from the first x, colour and u, and reads y
    // right after x and v right after u. Those pairs must stay adjacent in Vertex.
    const Vertex& first = vertices.front();
    if (SDL_RenderGeometryRaw(renderer_.get(), handle, &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int)) != 0) {
        log(fmt::format("Triangles were not drawn: {}", SDL_GetError()));
    }
    // Three indices make a triangle, so a quad of 6 indices counts as 2.
    trianglesHeld_ += indices.size() / 3;
    if (trianglesHeld_ >= kTrianglesWorthSubmitting) submit();
}

// Reads the current target, so with a canvas in use it belongs between the last draw and present.
Bitmap SdlGraphics::capture() {
    Bitmap bitmap{screen_, std::vector<Rgba>(static_cast<std::size_t>(screen_.width) * screen_.height)};
    const SDL_Rect whole{0, 0, screen_.width, screen_.height};
    SDL_RenderReadPixels(renderer_.get(), &whole, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         pitchOf(screen_));
    for (Rgba& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void SdlGraphics::present() {
    if (canvas_) showCanvas();
    SDL_RenderPresent(renderer_.get());
}

PixelSize SdlGraphics::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

// Lets the driver start on a crowded frame while the rest of it is still being put together.
void SdlGraphics::submit() {
    trianglesHeld_ = 0;
    // SDL's flush moves its own batch to OpenGL, and glFlush then makes the driver begin on it.
    // The order matters, as the second call cannot reach what SDL still holds.
    SDL_RenderFlush(renderer_.get());
    if (glFlush_) glFlush_();
}

// Textures of every size come and go, and leave holes in the heap that the C library would keep for ever.
void SdlGraphics::returnFreedMemory() {
    // Trimming the heap takes time, so it waits for a screenful of uploads: 921600 pixels on a
    // 1280x720 screen.
    if (pixelsUploaded_ < static_cast<std::size_t>(screen_.width) * screen_.height) return;
    pixelsUploaded_ = 0;
    returnFreeMemory();
}

void SdlGraphics::chooseTarget() {
    // SDL reports the size of the current target. Were the canvas still selected, its size would
    // equal the screen's and it would be dropped by mistake.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (outputSize() == screen_) {
        canvas_.reset();
    } else if (!canvas_) {
        canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                        screen_.width, screen_.height));
    }
    // Without a canvas this passes null, which selects the window.
    SDL_SetRenderTarget(renderer_.get(), canvas_.get());
}

void SdlGraphics::showCanvas() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    setClip(std::nullopt);  // the window gets back the clip that it had before the canvas took over
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Paints the window black first, so that whatever the canvas does not cover shows as bars.
    SDL_RenderClear(renderer_.get());
    const SDL_Rect place = toSdl(letterbox(screen_, outputSize()));
    SDL_RenderCopy(renderer_.get(), canvas_.get(), nullptr, &place);
}

}  // namespace skyrend::platform
