#include "sounds.h"

namespace skyrend::synth {
namespace {

constexpr double kG2 = 43;
constexpr double kC3 = 48, kE3 = 52, kG3 = 55;
constexpr double kC4 = 60, kD4 = 62, kEFlat4 = 63, kE4 = 64, kG4 = 67;
constexpr double kC5 = 72, kD5 = 74, kE5 = 76, kG5 = 79, kA5 = 81;
constexpr double kC6 = 84, kD6 = 86, kE6 = 88, kG6 = 91;

Timbre mallet() {
    return {{1, 1, 1}, {2, 0.18, 1.8}, {4, 0.14, 4}};
}

// The slightly detuned twin of the fundamental beats against it and makes the tail shimmer.
Timbre chime() {
    return {{1, 1, 1}, {1.004, 0.25, 0.9}, {2, 0.22, 1.6}, {3, 0.07, 2.6}, {4.2, 0.04, 5}};
}

// Rich in overtones, so that low notes still carry on a small loudspeaker.
Timbre keys() {
    return {{1, 1, 1}, {2, 0.6, 1.2}, {3, 0.32, 1.6}, {4, 0.14, 2.2}, {5, 0.06, 3}};
}

// A plain thud, most of it in the fundamental, that a burst sits on.
Timbre drum() {
    return {{1, 1, 1}, {2, 0.25, 1.6}, {3, 0.08, 2.5}};
}

/// The takes of one explosion differ a little in pitch, colour and noise, so that a chain of them
/// does not drone. The pitches are a chord of C.
struct Take {
    double pitch;
    double brightness;
    double decay;
    unsigned seed;
};

constexpr Take kTakes[] = {{kC3, 2600, 1.0, 11}, {kG2, 2200, 1.12, 23}, {kE3, 3000, 0.9, 37}};

// Explosions are the loudest sounds of play, and the plane's own the loudest of all: a click reads
// about -20.5 dB so, and the loudest tune about -17.5.
constexpr double kExplosionLevel = -16.5;
constexpr double kPlaneExplosionLevel = -14.5;

// The flash of an explosion: a crack of noise that reaches far up and is gone in a few hundredths.
// Its few milliseconds of attack are short enough to snap and long enough not to click.
constexpr double kCrackBrightness = 9000;
constexpr double kCrackAttack = 0.003;

Burst crack(double start, double decay, double level, unsigned seed) {
    return {.start = start,
            .decay = decay,
            .level = level,
            .brightness = kCrackBrightness,
            .seed = seed,
            .attack = kCrackAttack};
}

/// A soft thump with a puff of smoke, under a short crack.
Clip missileExplosion(const Take& take) {
    Clip clip(0.5);
    clip.add(crack(0, 0.025, 0.7, take.seed + 3));
    clip.add({.decay = 0.06 * take.decay, .brightness = take.brightness, .seed = take.seed});
    clip.add(
        {.start = 0.01, .decay = 0.14 * take.decay, .level = 0.6, .brightness = 800, .seed = take.seed + 1});
    clip.play(drum(), {{.pitch = take.pitch, .decay = 0.07, .level = 0.35, .scoop = 12}});
    clip.masterAt(kExplosionLevel);
    return clip;
}

/// Two cracks on top of each other, brighter than one missile alone.
Clip missilesMeeting(const Take& take) {
    Clip clip(0.55);
    clip.add(crack(0, 0.02, 0.6, take.seed + 3));
    clip.add(crack(0.035, 0.025, 0.7, take.seed + 4));
    clip.add(
        {.decay = 0.04 * take.decay, .level = 0.8, .brightness = take.brightness * 1.4, .seed = take.seed});
    clip.add(
        {.start = 0.035, .decay = 0.07 * take.decay, .brightness = take.brightness, .seed = take.seed + 1});
    clip.add(
        {.start = 0.04, .decay = 0.16 * take.decay, .level = 0.5, .brightness = 900, .seed = take.seed + 2});
    clip.play(drum(), {{.start = 0.035, .pitch = take.pitch + 12, .decay = 0.05, .level = 0.3, .scoop = 12}});
    clip.addEcho(0.08, 0.12);
    clip.masterAt(kExplosionLevel);
    return clip;
}

/// A crack, a long low rumble and a second crackling puff as the plane breaks up.
Clip planeExplosion(const Take& take) {
    Clip clip(1.1);
    clip.add(crack(0, 0.04, 0.9, take.seed + 3));
    clip.add({.decay = 0.05, .level = 0.8, .brightness = take.brightness * 1.2, .seed = take.seed});
    clip.add(
        {.start = 0.01, .decay = 0.32 * take.decay, .level = 0.8, .brightness = 650, .seed = take.seed + 1});
    clip.add(crack(0.14, 0.03, 0.4, take.seed + 4));
    clip.add({.start = 0.14,
              .decay = 0.16 * take.decay,
              .level = 0.35,
              .brightness = 1500,
              .seed = take.seed + 2});
    clip.play(drum(), {{.pitch = take.pitch - 12, .decay = 0.22, .level = 0.4, .scoop = 12},
                       {.start = 0.01, .pitch = kG2, .decay = 0.2, .level = 0.15, .scoop = 7}});
    clip.addEcho(0.11, 0.18);
    clip.masterAt(kPlaneExplosionLevel);
    return clip;
}

/// A round pop.
Clip button() {
    Clip clip(0.1);
    clip.play(mallet(), {{.pitch = kG5, .decay = 0.02, .scoop = -8}});
    return clip;
}

/// Bubbles rising through two octaves.
Clip pickup() {
    Clip clip(0.55);
    clip.play(mallet(), {{.start = 0.00, .pitch = kG4, .decay = 0.05, .level = 0.8, .scoop = -4},
                         {.start = 0.04, .pitch = kC5, .decay = 0.05, .level = 0.8, .scoop = -4},
                         {.start = 0.08, .pitch = kG5, .decay = 0.05, .level = 0.9, .scoop = -4},
                         {.start = 0.12, .pitch = kC6, .decay = 0.09, .level = 1.0, .scoop = -3},
                         {.start = 0.16, .pitch = kG6, .decay = 0.08, .level = 0.4, .scoop = -2}});
    clip.addEcho(0.09, 0.22);
    return clip;
}

/// A small bright clink.
Clip coin() {
    Clip clip(0.4);
    clip.play(chime(), {{.start = 0.000, .pitch = kC6, .decay = 0.03, .level = 0.8},
                        {.start = 0.055, .pitch = kG6, .decay = 0.08}});
    return clip;
}

/// A sigh down the minor scale.
Clip gameOver() {
    Clip clip(1.35);
    clip.play(keys(), {{.start = 0.00, .pitch = kG4, .decay = 0.12, .scoop = 1},
                       {.start = 0.16, .pitch = kEFlat4, .decay = 0.12, .scoop = 1},
                       {.start = 0.32, .pitch = kD4, .decay = 0.12, .scoop = 1},
                       {.start = 0.52, .pitch = kC4, .decay = 0.28, .scoop = 1},
                       {.start = 0.52, .pitch = kG3, .decay = 0.28, .level = 0.35},
                       {.start = 0.52, .pitch = kC3, .decay = 0.32, .level = 0.45}});
    clip.addEcho(0.13, 0.15);
    return clip;
}

/// A run up the pentatonic scale onto a ringing major chord.
Clip win() {
    Clip clip(1.5);
    clip.play(mallet(), {{.start = 0.00, .pitch = kC5, .decay = 0.09},
                         {.start = 0.09, .pitch = kD5, .decay = 0.09},
                         {.start = 0.18, .pitch = kE5, .decay = 0.09},
                         {.start = 0.27, .pitch = kG5, .decay = 0.12},
                         {.start = 0.45, .pitch = kA5, .decay = 0.07}});
    clip.play(keys(), {{.start = 0.54, .pitch = kC4, .decay = 0.35, .level = 0.35},
                       {.start = 0.55, .pitch = kE4, .decay = 0.35, .level = 0.25},
                       {.start = 0.56, .pitch = kG4, .decay = 0.35, .level = 0.25}});
    clip.play(chime(), {{.start = 0.54, .pitch = kC6, .decay = 0.30, .level = 0.6},
                        {.start = 0.72, .pitch = kD6, .decay = 0.08, .level = 0.15},
                        {.start = 0.78, .pitch = kE6, .decay = 0.14, .level = 0.18},
                        {.start = 0.84, .pitch = kG6, .decay = 0.18, .level = 0.18}});
    clip.addEcho(0.135, 0.18);
    return clip;
}

}  // namespace

std::vector<Sound> composeSounds() {
    std::vector<Sound> sounds = {{"button", button()},
                                 {"pickup", pickup()},
                                 {"coin", coin()},
                                 {"game_over", gameOver()},
                                 {"win", win()}};
    for (Sound& sound : sounds) sound.clip.master();
    for (std::size_t number = 1; const Take& take : kTakes) {
        const std::string suffix = "_" + std::to_string(number++);
        sounds.push_back({"missile_explosion" + suffix, missileExplosion(take)});
        sounds.push_back({"missiles_meeting" + suffix, missilesMeeting(take)});
        sounds.push_back({"plane_explosion" + suffix, planeExplosion(take)});
    }
    return sounds;
}

}  // namespace skyrend::synth
