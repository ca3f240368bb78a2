/*
 * Composes the explosions and sparkles of the field from small particle recipes. Each recipe
 * returns a ParticleStyle for one burst, and effect() binds a list of them into a Template that
 * furnishes an object when it is called. The order of the list is the order of drawing, and the
 * longest life in it decides when the object is removed.
 */
#include <algorithm>

#include "engine/effects/particles.h"
#include "playfield/layers.h"
#include "playfield/self_destroy.h"
#include "scene/field/field_templates.h"

namespace skyrend {
namespace {

/// Bursts that go off together, the later over the earlier, and are cleared away when the last has faded.
Template effect(const char* name, std::vector<ParticleStyle> bursts) {
    // The bursts are moved into the closure, but only the pointer of the name is kept, so it has
    // to outlive the template, as a string literal does.
    return [name, bursts = std::move(bursts)](Object& object) {
        object.name = name;
        float longest = 0;
        int sublayer = 0;
        for (const ParticleStyle& burst : bursts) {
            object.add<Particles>(burst, layers::kExplosions).sublayer = sublayer++;
            // The upper end of the range counts, since a particle may live that long. For the
            // explosion this is the smoke's 1.1 seconds, although its flash is gone after 0.2.
            longest = std::max(longest, burst.life.max);
        }
        object.add<SelfDestroy>(longest);
    };
}

// The size given is the final one: a flash of 3.2 starts at 1.6 and doubles.
ParticleStyle flash(float size, Color color) {
    return {.picture = "fx/flash",
            .burst = 1,
            .life = {0.2F, 0.2F},
            .size = {size / 2, size / 2},
            .endSize = 2,
            .startColor = kWhite,
            .endColor = color.withAlpha(0)};
}

ParticleStyle ring(float size, Color color) {
    // The end size is a factor of the starting size. Dividing by it first makes the ring finish at
    // the size asked for: 3.6 starts at 0.72 and grows five times.
    constexpr float kGrowth = 5;
    return {.picture = "fx/ring",
            .burst = 1,
            .life = {0.45F, 0.45F},
            .size = {size / kGrowth, size / kGrowth},
            .endSize = kGrowth,
            .startColor = color,
            .endColor = color.withAlpha(0)};
}

ParticleStyle smoke(Color color) {
    return {.picture = "fx/puff",
            .burst = 7,
            .life = {0.7F, 1.1F},
            .speed = {1.2F, 2.8F},
            .drag = 3,
            .size = {0.45F, 0.7F},
            .endSize = 1.7F,
            .spin = {-60, 60},
            .startColor = color.withAlpha(0.7F),
            .endColor = color.withAlpha(0),
            .fadeIn = 0.15F};
}

// The puffs vanish by shrinking to a twentieth of their size, not by fading, so their end colour
// stays opaque.
ParticleStyle fireball(std::vector<Color> tints) {
    return {.picture = "fx/puff",
            .burst = 9,
            .life = {0.35F, 0.6F},
            .speed = {1, 4},
            .drag = 5,
            .size = {0.7F, 1.1F},
            .endSize = 0.05F,
            .spin = {-160, 160},
            .endColor = kWhite,
            .tints = std::move(tints)};
}

ParticleStyle debris(const char* picture, int count, std::vector<Color> tints) {
    return {.picture = picture,
            .burst = count,
            .life = {0.5F, 0.9F},
            .speed = {3.5F, 8},
            .drag = 3.5F,
            .size = {0.2F, 0.38F},
            .endSize = 0.15F,
            .spin = {-540, 540},
            .endColor = kWhite,
            .tints = std::move(tints)};
}

// Faster and shorter-lived than the debris, so the streaks run ahead of it and are gone first.
ParticleStyle sparks(Color color) {
    return {.picture = "fx/streak",
            .burst = 8,
            .life = {0.25F, 0.4F},
            .speed = {6, 11},
            .drag = 4,
            .size = {0.5F, 0.8F},
            .endSize = 0.3F,
            .endColor = color.withAlpha(0.3F)};
}

}  // namespace

Template explosionTemplate() {
    const Color yellow = rgb(0xFFD84A);
    const Color orange = rgb(0xFF8A1F);
    // Smoke lies at the bottom on sublayer 0 and the flash on top on sublayer 5. The shards come
    // before the fireball and so fly beneath it.
    return effect("Explosion",
                  {smoke(rgb(0x565E78)), ring(3.6F, kWhite),
                   debris("fx/shard", 10, {rgb(0x2B3148), rgb(0x8791AD), orange}),
                   fireball({yellow, orange, rgb(0xF5482B)}), sparks(yellow), flash(3.2F, yellow)});
}

Template batExplosionTemplate() {
    const Color ice = rgb(0xBFE9FF);
    // Here the snowflakes follow the fireball, so that they show over it.
    return effect("BatExplosion", {smoke(rgb(0x7C5CC4)), ring(3.4F, ice),
                                   fireball({rgb(0xB98CFF), rgb(0xE6D4FF), rgb(0xFF7ACB)}),
                                   debris("fx/snowflake", 12, {kWhite, ice}), flash(2.6F, ice)});
}

Template sparkleTemplate(Color color) {
    ParticleStyle stars = debris("fx/star", 9, {kWhite, color});
    // Slower than the debris's own 3.5 to 8, which keeps the stars close to the ring.
    stars.speed = {2.5F, 5};
    return effect("Sparkle", {ring(2.4F, color), stars});
}

}  // namespace skyrend
