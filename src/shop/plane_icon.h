#pragma once

#include <string>
#include <vector>

#include "engine/draw/drawable.h"
#include "playfield/plane_layout.h"

namespace skyrend {

class ShopItem;

/// Shows a plane in the interface, as large as its object's rectangle, with its rotors turning.
class PlaneIcon : public Drawable {
public:
    /// Stands in for a plane that this game does not know.
    static constexpr const char* nullSprite = "planes/unknown";

    bool castsShadow = false;

    /// `nullSprite` for a number outside the catalogue.
    void show(int planeId);
    void show(const ShopItem& item);
    /// One of the three Christmas planes, or `nullSprite`.
    void showChristmasPlane(int christmasPlaneId);
    /// The grey outline of an opponent who is not found yet.
    void showSilhouette();

    const std::string& picture() const { return picture_; }
    bool hasExtraPart() const { return !parts_.empty(); }

    void draw(Painter& painter, DrawContext& context) override;

private:
    void set(std::string picture, std::vector<PlanePart> parts = {});

    std::string picture_ = nullSprite;
    std::vector<PlanePart> parts_;
    bool silhouette_ = false;
};

}  // namespace skyrend
