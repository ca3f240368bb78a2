#include "sounds.h"

namespace skyrend::synth {
namespace {

constexpr double kC3 = 48, kG3 = 55;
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
    return sounds;
}

}  // namespace skyrend::synth
