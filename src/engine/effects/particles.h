#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/draw/drawable.h"
#include "platform/graphics.h"

namespace skyrend {

/// The bounds of a value drawn afresh for each particle.
struct Span {
    float min = 0;
    float max = 0;
};

/// How a kind of particle is born, moves and fades. Lengths are in world (or interface) units.
struct ParticleStyle {
    std::string picture = "fx/dot";
    platform::Blend blend = platform::Blend::alpha;
    int burst = 0;   ///< born at once each time the emitter is shown
    float rate = 0;  ///< born each second
    Vec2 area{};     ///< the box around the emitter in which they are born
    Span life{1, 1};
    Span speed{};
    float direction = 0;  ///< relative to the emitter's heading
    float spread = 360;
    float drag = 0;
    Vec2 gravity{};
    Span size{0.2F, 0.2F};
    float endSize = 1;  ///< the share of its size that a particle has at its end
    Span spin{};        ///< degrees a second; without any, a particle points the way it flies
    Color startColor = kWhite;
    Color endColor = kWhite.withAlpha(0);
    std::vector<Color> tints;  ///< each particle takes one of these, if there are any
    float fadeIn = 0;          ///< the share of its life over which a particle appears
    bool attached = false;     ///< they move with the emitter (and take its units) instead of staying behind
};

/// Emits and draws particles, in game time.
class Particles : public Drawable {
public:
    explicit Particles(ParticleStyle style, int layer = 0) : style(std::move(style)) { this->layer = layer; }

    ParticleStyle style;
    bool emitting = true;

    void emit(int count);
    void draw(Painter& painter, DrawContext& context) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        float life;
        float age;
        Color tint;
    };

    void onShow() override;
    void onHide() override { particles_.clear(); }
    void onLateUpdate() override;

    std::vector<Particle> particles_;
    float owed_ = 0;
};

}  // namespace skyrend
