/*
 * Gives birth to short-lived pictures, moves them and draws them. A burst when shown and a steady
 * stream from the late update both go through emit(), which draws each particle's values once from
 * the decoration's random numbers. The late update ages and removes particles before it adds new
 * ones, so those it adds are not aged until the next frame. Positions are in the emitter's units
 * if the style is attached and in the root's otherwise, and emit() and draw() must agree on which.
 */
#include "engine/effects/particles.h"

#include <algorithm>
#include <bit>

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

// Limits the side for which a picture is requested; larger particles are still drawn from this
// one.
constexpr unsigned kLargestSheet = 256;
// Smoke and rings are largest, and so dearest to draw, just when they can no longer be seen.
constexpr float kFaintestDrawn = 0.05F;

}  // namespace

void Particles::emit(int count) {
    Random& random = engine().decorRandom();
    const auto within = [&random](Span span) { return random.number(span.min, span.max); };
    const auto around = [&random](float range) { return random.number(-range / 2, range / 2); };
    Transform source = style.attached ? Transform{} : object().worldTransform();
    // The emitter's place and rotation count but its scale does not, so the birth area keeps its
    // size in world units.
    source.scale = 1;

    for (int i = 0; i < count; ++i) {
        const float course = source.rotation + style.direction + around(style.spread);
        particles_.push_back({.position = source.apply({around(style.area.x), around(style.area.y)}),
                              .velocity = heading(course) * within(style.speed),
                              .rotation = course,
                              .spin = within(style.spin),
                              .size = within(style.size),
                              .life = within(style.life),
                              .age = 0,
                              .tint = style.tints.empty() ? kWhite : random.pick(style.tints)});
    }
}

void Particles::onShow() {
    if (emitting) emit(style.burst);
}

void Particles::onLateUpdate() {
    const float delta = engine().time().delta;
    // Dividing keeps this factor between 0 and 1 for any drag from 0 up, so a long frame can't
    // turn a particle round. A drag of 2 over 0.1 s keeps 1 / 1.2, about 0.83.
    const float kept = 1 / (1 + style.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = (particle.velocity + style.gravity * delta) * kept;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Particles already born live out their time when emitting is switched off.
    if (!emitting) return;
    owed_ += style.rate * delta;
    // Only whole particles are born and the fraction is carried over: a rate of 25 over 0.05 s
    // owes 1.25, so one is born and 0.25 waits.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    if (due > 0) emit(due);
}

void Particles::draw(Painter& painter, DrawContext& context) {
    if (particles_.empty()) return;
    const Transform& toScreen = style.attached ? context.toScreen : context.rootToScreen;
    const float largest = style.size.max * std::max(style.endSize, 1.0F) * toScreen.scale;
    // Taken from the largest size that the style allows, so one sheet serves all particles and
    // stays the same as they grow. Rounding up to a power of two limits how many sizes are
    // requested: 90 gives 128, while 300 gives 512 and is cut to 256.
    const auto side =
        static_cast<float>(std::min(std::bit_ceil(static_cast<unsigned>(largest)), kLargestSheet));
    const Sheet& sheet = painter.textures().picture(style.picture, Vec2{side});

    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // Growth is quick at first and then levels off: halfway through its life a particle has
        // made 0.75 of its change in size.
        const float eased = progress * (2 - progress);
        const float size = particle.size * glm::mix(1.0F, style.endSize, eased);
        const Transform place = toScreen.then({particle.position, particle.rotation, size});
        // A square turned by 45 degrees is about 1.41 times as wide, so 1.5 covers every rotation.
        if (!painter.reaches(Rect::around(place.position, Vec2{place.scale * 1.5F}))) continue;

        Color color = blend(style.startColor, style.endColor, progress) * particle.tint;
        if (progress < style.fadeIn) color.a *= progress / style.fadeIn;
        if (color.a < kFaintestDrawn) continue;
        painter.stamp(sheet, place, sheet.size / side, context.faded(color), style.blend);
    }
}

}  // namespace skyrend
