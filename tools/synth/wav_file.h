#pragma once

#include <filesystem>

namespace skyrend::synth {

class Clip;

/// Writes the clip as 16-bit mono PCM. Throws `std::runtime_error` if the file cannot be written.
void writeWavFile(const std::filesystem::path& path, const Clip& clip);

}  // namespace skyrend::synth
