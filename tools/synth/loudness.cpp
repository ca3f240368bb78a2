#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

#include "clip.h"

namespace skyrend::synth {
namespace {

constexpr double kWindowSeconds = 0.1;
// Puts a 1 kHz tone, which the weighting lifts a little, where the meter's scale has it.
constexpr double kMeterOffset = -0.691;
constexpr double kSilence = -200;

/// A second-order section in direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    double operator()(double in) {
        const double out = b0_ * in + b1_ * in1_ + b2_ * in2_ - a1_ * out1_ - a2_ * out2_;
        in2_ = std::exchange(in1_, in);
        out2_ = std::exchange(out1_, out);
        return out;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

// The head: a head and torso lift the highs by about 4 dB.
Biquad highShelf() {
    constexpr double kCorner = 1681.974450955533;
    constexpr double kGainDb = 3.999843853973347;
    constexpr double kQ = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kCorner / kSampleRate);
    const double high = std::pow(10, kGainDb / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / kQ + k * k;
    return {(high + band * k / kQ + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / kQ + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

// The ear hardly hears what lies below 38 Hz, however much energy it carries.
Biquad highPass() {
    constexpr double kCorner = 38.13547087602444;
    constexpr double kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kCorner / kSampleRate);
    const double a0 = 1 + k / kQ + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

double decibels(double power) {
    return power > 0 ? 10 * std::log10(power) : kSilence;
}

}  // namespace

// A clip shorter than the window is heard with silence after it.
double weightedLevel(const std::vector<double>& samples) {
    const auto window = static_cast<std::size_t>(std::lround(kWindowSeconds * kSampleRate));
    Biquad shelf = highShelf();
    Biquad pass = highPass();
    std::vector<double> weighted(samples.size());
    std::transform(samples.begin(), samples.end(), weighted.begin(),
                   [&](double sample) { return pass(shelf(sample)); });
    return kMeterOffset + decibels(loudestEnergy(weighted, window) / static_cast<double>(window));
}

double loudestEnergy(const std::vector<double>& samples, std::size_t window) {
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    return highest;
}

double peakLevel(const std::vector<double>& samples) {
    double highest = 0;
    for (const double sample : samples) highest = std::max(highest, std::abs(sample));
    return decibels(highest * highest);
}

}  // namespace skyrend::synth
