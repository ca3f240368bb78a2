/*
 * Builds the pictures above the results title and the confetti of a celebration. The emblems share
 * one size and one entrance, `springIn`, which runs when its object is shown; the trophy adds rays
 * and stars with staggered delays. The confetti comes from a common particle style that each
 * emitter copies and adjusts. The emblems go into the GUI's handles, while the confetti is
 * returned for the caller to store.
 */
#include <cmath>

#include "engine/effects/animator.h"
#include "engine/effects/particles.h"
#include "menus/game_over_gui.h"
#include "scene/results/results.h"
#include "scene/widgets/widgets.h"

namespace skyrend::results {
namespace {

// Shared by the three emblems, so that putting one in another's place does not move what the
// column stacks below.
constexpr float kEmblemHeight = 88;

Object& buildEmblem(Object& column, std::string name) {
    return ui::group(column, std::move(name), ui::centre(0, 0, kBlockWidth, kEmblemHeight));
}

/// Waits out its delay, then springs from nothing to its size.
void springIn(Object& object, float delay) {
    constexpr float kSpringSeconds = 0.6F;
    const float duration = delay + kSpringSeconds;
    // Delay and duration are captured by value because the pose runs long after this function has
    // returned.
    const auto pose = [delay, duration](Object& actor, float progress) {
        // Turns progress into the share of the spring alone. With a delay of 0.3 the whole takes
        // 0.9 s; at progress 0.5, 0.45 s have passed, 0.15 of them in the spring, so the share is
        // 0.25. The floor of zero holds the first pose through the delay.
        const float share = std::max(progress * duration - delay, 0.0F) / kSpringSeconds;
        actor.opacity = std::min(share * 8, 1.0F);
        // The swing fades with the square of what is left, so the scale ends at 1. It starts at
        // 0.2, hidden by zero opacity, and at a share of 0.25 overshoots to about 1.28.
        actor.scale = 1 - 0.8F * (1 - share) * (1 - share) * std::cos(share * 9);
    };
    playOnShow(object, {.duration = duration, .pose = pose});
}

Object& buildTrophy(Object& column) {
    Object& emblem = buildEmblem(column, "winEmblem");
    constexpr Color kGlow = theme::kGold.withAlpha(0.7F);
    ui::rays(emblem, ui::centre(0, -8, 440, 440), {kGlow, kGlow}, 24);
    // At 104 the picture is taller than its row of 88 and, raised by 2, stands out 10 above and 6
    // below.
    springIn(ui::picture(emblem, "trophy", ui::centre(0, 2, 104, 104), "art/trophy").object(), 0.05F);

    struct Star {
        Vec2 at;
        float size;
        float delay;
    };
    // Each entry describes the right star of a pair, and `side` mirrors its place and tilt: 76 / 6
    // is about 13 degrees for the inner pair, 120 / 6 is 20 for the outer.
    for (const Star& star : {Star{{76, -8}, 40, 0.3F}, Star{{120, -24}, 28, 0.45F}}) {
        for (const float side : {-1.0F, 1.0F}) {
            Object& icon =
                ui::icon(emblem, "star", ui::centre(side * star.at.x, star.at.y, star.size, star.size),
                         Themed<Color>{theme::kGold, theme::kGold})
                    .object();
            icon.rotation = side * star.at.x / 6;
            springIn(icon, star.delay);
        }
    }
    return emblem;
}

Object& buildPicture(Object& column, std::string name, std::string picture) {
    Object& emblem = buildEmblem(column, std::move(name));
    springIn(ui::picture(emblem, "picture", ui::centre(0, 2, 104, 104), std::move(picture)).object(), 0);
    return emblem;
}

// Sets neither a burst nor a rate; each emitter chooses its own.
ParticleStyle confetti() {
    return {
        .picture = "fx/confetti",
        .life = {2.2F, 3.4F},
        .drag = 1.8F,
        .gravity = {0, -260},
        .size = {8, 14},
        .spin = {-420, 420},
        .endColor = kWhite.withAlpha(0.3F),
        .tints = {theme::kGold, theme::kCareer, theme::kEvents, theme::kTimeAttack, theme::kDuels, kWhite}};
}

}  // namespace

void buildEmblems(Object& column, GameOverGUI& gui) {
    gui.winEmblem = buildTrophy(column);
    gui.crashEmblem = buildPicture(column, "crashEmblem", "art/wreck");
    gui.timeUpEmblem = buildPicture(column, "timeUpEmblem", "art/stopwatch");
}

Object& buildConfetti(Object& screen) {
    Object& celebration = ui::group(screen, "celebration");
    for (const float side : {-1.0F, 1.0F}) {
        ParticleStyle cannon = confetti();
        cannon.burst = 56;
        cannon.speed = {620, 1150};
        // The angle takes the sign opposite to the side, which makes the two cannons mirror
        // images.
        cannon.direction = -side * 24;
        cannon.spread = 44;
        ui::group(celebration, "cannon", ui::centre(side * 184, -80, 0, 0)).add<Particles>(cannon);
    }

    // Afterwards a little keeps falling.
    ParticleStyle drizzle = confetti();
    // A rate in place of a burst keeps this one going. Its weaker gravity makes the pieces fall
    // more slowly, and they fade out entirely.
    drizzle.rate = 9;
    drizzle.area = {360, 0};
    drizzle.gravity.y = -120;
    drizzle.endColor = kWhite.withAlpha(0);
    ui::group(celebration, "drizzle", ui::top(0, 8, 0, 0)).add<Particles>(drizzle);
    return celebration;
}

}  // namespace skyrend::results
