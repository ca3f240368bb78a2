/*
 * Draws a plane from a picture and its turning parts. Each show method ends in set, which replaces
 * picture, parts and silhouette flag together, so nothing of the previous plane is left over. draw
 * then works from these three alone and takes the rotors' angle from the clock, so no animation
 * state is stored.
 */
#include "shop/plane_icon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "competitions/christmas_plane.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "shop/shop_handler.h"

namespace skyrend {
namespace {

constexpr Color kSilhouette = rgb(0x8493AB, 0.7F);
constexpr Color kShadow = rgb(0x06122B, 0.24F);
constexpr Vec2 kShadowOffset{0.16F, -0.3F};
constexpr double kIdleSpin = 0.25;  // the share of their speed in flight at which rotors turn on show

}  // namespace

void PlaneIcon::show(int planeId) {
    if (const Handle<ShopItem> item = ShopHandler::instance->itemWithId(planeId)) {
        show(*item);
    } else {
        set(nullSprite);
    }
}

void PlaneIcon::show(const ShopItem& item) {
    set(item.properties().spriteImage, item.parts);
}

void PlaneIcon::showChristmasPlane(int christmasPlaneId) {
    const std::vector<ChristmasPlane> planes = ChristmasPlane::readAll(engine().data("planes"));
    // The test for negatives is needed: std::cmp_less compares by true value, so -1 would pass as
    // less than the size.
    const bool known = christmasPlaneId >= 0 && std::cmp_less(christmasPlaneId, planes.size());
    set(known ? planes[christmasPlaneId].stats.spriteImage : nullSprite);
}

void PlaneIcon::showSilhouette() {
    set(nullSprite);
    // Has to follow set, which clears the flag.
    silhouette_ = true;
}

void PlaneIcon::set(std::string picture, std::vector<PlanePart> parts) {
    picture_ = std::move(picture);
    parts_ = std::move(parts);
    silhouette_ = false;
}

void PlaneIcon::draw(Painter& painter, DrawContext& context) {
    const Vec2 canvas{kPlaneCanvas};
    // The smaller side sets the scale, so the plane keeps its proportions and fits a rectangle
    // that is not square.
    const Transform place =
        context.toScreen.then({.scale = std::min(context.size.x, context.size.y) / kPlaneCanvas});
    // A silhouette is the flat shape alone, without shadow or parts.
    if (silhouette_) {
        painter.pictureShadow(picture_, place, canvas, context.faded(kSilhouette));
        return;
    }
    // Painted before the picture so that it lies underneath.
    if (castsShadow)
        painter.pictureShadow(picture_, place.then({kShadowOffset}), canvas, context.faded(kShadow));
    painter.picture(picture_, place, canvas, context.faded(kWhite));
    for (const PlanePart& part : parts_) {
        // The angle is reduced to a single turn while still a double; a float would lose precision
        // as the running time grows.
        const auto turned =
            static_cast<float>(std::fmod(engine().time().realNow * part.spin * kIdleSpin, 360));
        // Parts left of the centre turn the other way, so a pair mirrors itself; one at x = 0
        // turns like those on the right.
        for (const Vec2 at : part.at) {
            painter.picture(part.picture, place.then({at, at.x < 0 ? -turned : turned}), Vec2{part.size},
                            context.faded(kWhite));
        }
    }
}

}  // namespace skyrend
