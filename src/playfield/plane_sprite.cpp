/*
 * Makes a plane's picture narrower the harder it turns or slides. Each late update compares the
 * world transform with the last one kept and eases bank_ toward the result, and draw takes the
 * width from the size of bank_, so left and right look alike.
 */
#include "playfield/plane_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kTurnAtFullBank = 160;  // degrees a second
constexpr float kSlideAtFullBank = 12;  // units a second
constexpr float kResponse = 9;
constexpr float kNarrowing = 0.14F;

}  // namespace

void PlaneSprite::onStart() {
    before_ = object().worldTransform();
}

void PlaneSprite::onLateUpdate() {
    for (const auto& part : object().children()) part->opacity = color.a;
    lean();
}

void PlaneSprite::lean() {
    const float delta = engine().time().delta;
    if (delta <= 0) return;
    const Transform now = object().worldTransform();
    const float turn = turnBetween(before_.rotation, now.rotation) / delta;
    // Turning the movement back by the plane's rotation leaves its sideways part in x.
    const float slide = rotated(now.position - before_.position, -now.rotation).x / delta;
    const float wanted = std::clamp(turn / kTurnAtFullBank + slide / kSlideAtFullBank, -1.0F, 1.0F);
    // The exponential keeps the easing independent of frame rate: after 0.1 seconds about 41% of
    // the old bank remains, however many frames that took.
    bank_ = glm::mix(wanted, bank_, std::exp(-kResponse * delta));
    before_ = now;
}

void PlaneSprite::draw(Painter& painter, DrawContext& context) {
    const Sheet& sheet = painter.sheetFor(picture, context.toScreen, size);
    const Vec2 leaning{size.x * (1 - kNarrowing * std::abs(bank_)), size.y};
    painter.stamp(sheet, context.toScreen, leaning, context.faded(color));
}

}  // namespace skyrend
