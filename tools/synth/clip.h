#pragma once

#include <vector>

namespace skyrend::synth {

inline constexpr int kSampleRate = 44100;

/// One sine of a timbre, relative to the note that it is part of.
struct Partial {
    double frequencyRatio = 1;
    double level = 1;
    double decayRate = 1;  ///< Above 1 it dies before the note does, which makes the note sound struck.
};

using Timbre = std::vector<Partial>;

/// A struck note. Times are in seconds, the pitch in MIDI semitones (69 is 440 Hz).
struct Note {
    double start = 0;
    double pitch = 69;
    double decay = 0.1;  ///< The time in which the note falls to about a third.
    double level = 1;
    double scoop = 0;  ///< Semitones off its pitch at which the note starts before it slides home.
};

/// A burst of noise that darkens as it dies away, as of something blowing up. Times are in seconds.
struct Burst {
    double start = 0;
    double decay = 0.1;  ///< The time in which the burst falls to about a third.
    double level = 1;
    double brightness = 2000;  ///< Hz above which it is soft at first, sliding down to a quarter of that.
    unsigned seed = 1;         ///< Each seed is a noise of its own, and the same one each time.
    double attack = 0.012;     ///< Long enough that a burst swells; a few milliseconds make it crack.
};

/// A mono sound of fixed length that notes and bursts are mixed into.
class Clip {
public:
    explicit Clip(double seconds);

    void play(const Timbre& timbre, const std::vector<Note>& notes);
    void add(const Burst& burst);
    /// Repeats the sound every `delay` seconds, each time `feedback` times as loud.
    void addEcho(double delay, double feedback);
    /// Fades the tail to silence and brings the clip to the loudness that all clips share.
    void master();
    /// Fades the tail to silence and brings the clip to a loudness of its own, as `weightedLevel` hears
    /// it, for a sound that must stand out of the others.
    void masterAt(double weightedDb);

    const std::vector<double>& samples() const { return samples_; }

private:
    void addPartial(const Note& note, const Partial& partial);
    void fadeOut();
    void scale(double factor);
    void limitPeaks();
    double loudness() const;

    std::vector<double> samples_;
};

}  // namespace skyrend::synth
