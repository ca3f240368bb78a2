#pragma once

#include <cstddef>
#include <vector>

namespace skyrend::synth {

/// How loud a sound is to the ear, as a broadcast loudness meter weighs it: a high shelf of +4 dB above
/// about 1.5 kHz and a high pass at 38 Hz, then the mean square of the loudest 100 ms, in dB of full
/// scale. A full-scale sine of 1 kHz reads about -3.
double weightedLevel(const std::vector<double>& samples);

/// The largest sum of squares of `window` samples in a row; a clip shorter than the window is heard with
/// silence after it.
double loudestEnergy(const std::vector<double>& samples, std::size_t window);

/// The highest sample, in dB of full scale.
double peakLevel(const std::vector<double>& samples);

}  // namespace skyrend::synth
