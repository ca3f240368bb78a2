#include "clip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>

#include "loudness.h"

namespace skyrend::synth {
namespace {

constexpr double kAttackSeconds = 0.005;
constexpr double kBurstDarkening = 4;
constexpr double kScoopSeconds = 0.014;
constexpr double kFadeShare = 0.25;
constexpr double kLoudnessWindowSeconds = 0.05;
// About -17 dB, which leaves the mixer room to play several clips at once.
constexpr double kTargetLoudness = 0.14;
// Peaks above -6 dB are bent smoothly down below -1.5 dB, so that a loud noise never clips. Every sound
// that is mastered to the shared loudness peaks below the knee and is left as it is.
constexpr double kKnee = 0.5;
constexpr double kCeiling = 0.84;
constexpr double kSilentDb = -150;

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double toHertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// Rises from 0 to 1 without a corner at either end; a corner would be heard as a click.
double ease(double progress) {
    return (1 - std::cos(std::numbers::pi * std::min(progress, 1.0))) / 2;
}

}  // namespace

Clip::Clip(double seconds) : samples_(toSamples(seconds)) {}

void Clip::play(const Timbre& timbre, const std::vector<Note>& notes) {
    for (const Note& note : notes) {
        for (const Partial& partial : timbre) addPartial(note, partial);
    }
}

// White noise through two gentle low-pass stages, whose corner slides down as the burst decays.
void Clip::add(const Burst& burst) {
    std::minstd_rand noise(burst.seed);
    std::uniform_real_distribution<double> sample(-1, 1);
    const std::size_t first = toSamples(burst.start);
    double low = 0;
    double lower = 0;
    for (std::size_t i = first; i < samples_.size(); ++i) {
        const double time = static_cast<double>(i - first) / kSampleRate;
        const double fading = std::exp(-time / burst.decay);
        const double corner = burst.brightness * (1 + (kBurstDarkening - 1) * fading) / kBurstDarkening;
        const double share = 1 - std::exp(-2 * std::numbers::pi * corner / kSampleRate);
        low += share * (sample(noise) - low);
        lower += share * (low - lower);
        samples_[i] += burst.level * ease(time / burst.attack) * fading * lower;
    }
}

void Clip::addEcho(double delay, double feedback) {
    const std::size_t offset = toSamples(delay);
    for (std::size_t i = offset; i < samples_.size(); ++i) samples_[i] += feedback * samples_[i - offset];
}

void Clip::master() {
    fadeOut();
    const double measured = loudness();
    if (measured == 0) return;
    scale(kTargetLoudness / measured);
    limitPeaks();
}

void Clip::masterAt(double weightedDb) {
    fadeOut();
    const double measured = weightedLevel(samples_);
    if (samples_.empty() || measured < kSilentDb) return;
    scale(std::pow(10, (weightedDb - measured) / 20));
    limitPeaks();
}

void Clip::addPartial(const Note& note, const Partial& partial) {
    const std::size_t first = toSamples(note.start);
    double phase = 0;
    for (std::size_t i = first; i < samples_.size(); ++i) {
        const double time = static_cast<double>(i - first) / kSampleRate;
        const double envelope =
            ease(time / kAttackSeconds) * std::exp(-time * partial.decayRate / note.decay);
        samples_[i] += note.level * partial.level * envelope * std::sin(phase);

        const double pitch = note.pitch + note.scoop * std::exp(-time / kScoopSeconds);
        phase += 2 * std::numbers::pi * toHertz(pitch) * partial.frequencyRatio / kSampleRate;
    }
}

void Clip::fadeOut() {
    const double length = kFadeShare * static_cast<double>(samples_.size());
    double fromEnd = 0;
    for (auto sample = samples_.rbegin(); fromEnd < length; ++sample) *sample *= ease(fromEnd++ / length);
}

void Clip::scale(double factor) {
    for (double& sample : samples_) sample *= factor;
}

void Clip::limitPeaks() {
    for (double& sample : samples_) {
        const double size = std::abs(sample);
        if (size <= kKnee) continue;
        sample = std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee)),
                               sample);
    }
}

// The RMS of the loudest stretch: over the whole clip, a long quiet tail would count against it.
double Clip::loudness() const {
    const std::size_t window = toSamples(kLoudnessWindowSeconds);
    return std::sqrt(loudestEnergy(samples_, window) / static_cast<double>(window));
}

}  // namespace skyrend::synth
