#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/draw/texture_cache.h"
#include "platform/graphics.h"

namespace skyrend {

using platform::Blend;

/// One corner of a quad: a point on screen, its colour, and its place in the texture from the top left.
struct Corner {
    Vec2 at{};
    Color color;
    Vec2 uv{};
};

/// Draws on the screen, in pixels from its bottom-left corner, in as few batches as it can.
class Painter {
public:
    explicit Painter(platform::Services& services);

    TextureCache& textures() { return textures_; }
    Rect screen() const { return {{}, screenSize_}; }

    void begin(Color background);
    void finish();
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(std::optional<Rect> area);
    /// Whether any of the area could be seen, on the screen and within the clip.
    bool reaches(const Rect& area) const { return clip_.value_or(screen()).overlaps(area); }

    /// Four corners in order around the edge; plain colour without a sheet.
    void quad(const Sheet* sheet, const std::array<Corner, 4>& corners, Blend blend = Blend::alpha);
    /// A sheet stretched over a rectangle of `size` around the origin of `place`.
    void stamp(const Sheet& sheet, const Transform& place, Vec2 size, Color color,
               Blend blend = Blend::alpha);
    /// A sheet with each of its pixels on one of the screen's, which keeps edges and text sharp.
    void blit(const Sheet& sheet, Vec2 centre, Color color);
    /// The picture of that name, as large as fits `box` around the origin of `place`.
    void picture(std::string_view name, const Transform& place, Vec2 box, Color color,
                 Blend blend = Blend::alpha);
    /// The sheet that `picture` would draw from, for a caller that stretches it.
    const Sheet& sheetFor(std::string_view name, const Transform& place, Vec2 box);
    /// The soft silhouette of what `picture` would draw.
    void pictureShadow(std::string_view name, const Transform& place, Vec2 box, Color color);
    /// A rectangle that fades from one colour at its bottom to another at its top.
    void gradient(const Rect& area, Color bottom, Color top);
    /// An upright panel, sliced so that its corners stay round; only its rim when `outline` is above 0.
    void panel(const Rect& area, float radius, Color color, float outline = 0);
    /// The soft shadow of such a panel, reaching `blur` pixels beyond it.
    void panelShadow(const Rect& area, float radius, float blur, Color color);

private:
    void slice(const Sheet& sheet, const Rect& area, float corner, Color color);
    /// Makes triangles of the vertices from `first` on, which go around a convex shape.
    void fillPolygon(int first);
    /// The same for a shape with a hole: half of the vertices go around the outside, and half around the
    /// hole.
    void fillBand(int first);
    void joinBatch(const Sheet* sheet, Blend blend);
    void flush();

    platform::Graphics& graphics_;
    TextureCache textures_;
    Vec2 screenSize_;
    std::optional<Rect> clip_;
    const platform::Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::alpha;
    std::vector<platform::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace skyrend
