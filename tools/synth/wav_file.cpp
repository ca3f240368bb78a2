#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "clip.h"

namespace skyrend::synth {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint32_t kFormatChunkBytes = 16;
constexpr std::uint32_t kHeaderBytesAfterSize = 36;

template <typename Unsigned>
void putLittleEndian(std::ostream& out, Unsigned value) {
    for (unsigned byte = 0; byte < sizeof value; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

void putHeader(std::ostream& out, std::uint32_t dataBytes) {
    out << "RIFF";
    putLittleEndian<std::uint32_t>(out, kHeaderBytesAfterSize + dataBytes);
    out << "WAVEfmt ";
    putLittleEndian(out, kFormatChunkBytes);
    putLittleEndian(out, kPcmFormat);
    putLittleEndian(out, kChannels);
    putLittleEndian<std::uint32_t>(out, kSampleRate);
    putLittleEndian<std::uint32_t>(out, kSampleRate * kChannels * kBytesPerSample);
    putLittleEndian<std::uint16_t>(out, kChannels * kBytesPerSample);
    putLittleEndian<std::uint16_t>(out, 8 * kBytesPerSample);
    out << "data";
    putLittleEndian(out, dataBytes);
}

}  // namespace

void writeWavFile(const std::filesystem::path& path, const Clip& clip) {
    std::ofstream out(path, std::ios::binary);
    putHeader(out, static_cast<std::uint32_t>(clip.samples().size() * kBytesPerSample));
    for (const double sample : clip.samples()) {
        const long level =
            std::lround(std::clamp(sample, -1.0, 1.0) * std::numeric_limits<std::int16_t>::max());
        putLittleEndian(out, static_cast<std::uint16_t>(level));
    }
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace skyrend::synth
