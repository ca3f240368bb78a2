/*
 * Keeps one field of clouds around a centre that jumps to the plane once the plane has strayed too
 * far. The clouds keep their places within the field, and only the centre changes. After a jump
 * the field is drawn at both centres, one fading out as the other fades in.
 */
#include "playfield/clouds_spawner.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "flow/plane.h"
#include "flow/save_manager.h"

namespace skyrend {
namespace {

constexpr float kMoveFadeSeconds = 1.5F;

}  // namespace

void CloudsSpawner::onStart() {
    grid_ = CloudGrid{numberOfCloudsToSpawnEachTime, cloudsSpawnRadius, static_cast<int>(cloudsList.size()),
                      engine().decorRandom()};
    // `cloudsList` must hold at least one look, as an empty range has no maximum.
    widestCloud_ = std::ranges::max(cloudsList, {}, &CloudLook::width).width;
    if (Plane::instance) object().position = Plane::instance->object().position;
}

void CloudsSpawner::onUpdate() {
    arrival_ = moveToward(arrival_, 1, engine().time().delta / kMoveFadeSeconds);
    if (!Plane::instance) return;
    const Vec2 plane = Plane::instance->object().position;
    if (glm::distance(plane, object().position) <= maxDistanceToSpawnNewClouds) return;
    formerCentre_ = std::exchange(object().position, plane);
    arrival_ = 0;
}

void CloudsSpawner::draw(Painter& painter, DrawContext& context) {
    if (arrival_ < 1) drawField(painter, context, formerCentre_, 1 - arrival_);
    drawField(painter, context, object().position, arrival_);
}

void CloudsSpawner::drawField(Painter& painter, const DrawContext& context, Vec2 centre,
                              float opacity) const {
    const Color tint = context.faded(savedState().darkMode ? darkColor : lightColor);
    // A cloud centred just outside the view can still reach into it by half its width.
    const Rect view = engine().camera().view().grown(widestCloud_ / 2);
    // The grid holds places relative to its own middle, so the view is shifted there and each
    // cloud back.
    grid_.forEachNear({view.min - centre, view.max - centre}, [&](const CloudGrid::Cloud& cloud) {
        const CloudLook& look = cloudsList[cloud.look];
        painter.picture(look.picture, context.rootToScreen.then({centre + cloud.position}), Vec2{look.width},
                        tint.withAlpha(tint.a * look.opacity * opacity));
    });
}

}  // namespace skyrend
