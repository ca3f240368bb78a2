#pragma once

#include <filesystem>
#include <vector>

namespace skyrend::synth {

class Clip;

/// Writes the clip as 16-bit mono PCM. Throws `std::runtime_error` if the file cannot be written.
void writeWavFile(const std::filesystem::path& path, const Clip& clip);

/// The samples of a file that `writeWavFile` wrote, from -1 to 1. Throws `std::runtime_error` if the file
/// cannot be read or is not 16-bit mono PCM at the clips' rate.
std::vector<double> readWavFile(const std::filesystem::path& path);

}  // namespace skyrend::synth
