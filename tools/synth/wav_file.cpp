/*
 * Turns a clip into a WAVE file and reads such a file back into samples. Both directions go
 * through the little-endian helpers, one byte at a time, so the byte order of the host does not
 * matter. The helpers report no errors themselves: a failure stays in the stream's state, which
 * the writer tests once at the end and the reader at each chunk and after the samples.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include "clip.h"

namespace skyrend::synth {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint32_t kFormatChunkBytes = 16;
// Counts what follows the RIFF size field up to the samples: 4 for "WAVE", 8 + 16 for the format
// chunk and 8 for the head of the data chunk. With 2000 bytes of samples the field holds 2036.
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
    // The product of two 16-bit values is an int, so without the explicit type this field would
    // take four bytes and shift the rest of the header.
    putLittleEndian<std::uint16_t>(out, kChannels * kBytesPerSample);
    putLittleEndian<std::uint16_t>(out, 8 * kBytesPerSample);
    out << "data";
    putLittleEndian(out, dataBytes);
}

template <typename Unsigned>
Unsigned getLittleEndian(std::istream& in) {
    Unsigned value = 0;
    for (unsigned byte = 0; byte < sizeof value; ++byte) {
        value |= static_cast<Unsigned>(static_cast<unsigned char>(in.get())) << (8 * byte);
    }
    return value;
}

std::string getTag(std::istream& in) {
    std::string tag(4, ' ');
    in.read(tag.data(), static_cast<std::streamsize>(tag.size()));
    return tag;
}

}  // namespace

void writeWavFile(const std::filesystem::path& path, const Clip& clip) {
    std::ofstream out(path, std::ios::binary);
    putHeader(out, static_cast<std::uint32_t>(clip.samples().size() * kBytesPerSample));
    for (const double sample : clip.samples()) {
        // Clamping first keeps the level within 16 bits: 1.0 becomes 32767, -3.0 becomes -32767
        // and 0.5 becomes 16384.
        const long level =
            std::lround(std::clamp(sample, -1.0, 1.0) * std::numeric_limits<std::int16_t>::max());
        putLittleEndian(out, static_cast<std::uint16_t>(level));
    }
    // Closing flushes the buffer, so the test below also catches a failure in the last bytes,
    // besides a failed open.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<double> readWavFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const auto refuse = [&](const std::string& why) {
        return std::runtime_error(path.string() + ": " + why);
    };
    const std::string riff = getTag(in);
    getLittleEndian<std::uint32_t>(in);
    if (riff != "RIFF" || getTag(in) != "WAVE") throw refuse("not a WAVE file");
    std::vector<double> samples;
    while (in) {
        const std::string tag = getTag(in);
        const auto bytes = getLittleEndian<std::uint32_t>(in);
        if (!in) break;
        if (tag == "fmt ") {
            // Taken before the fields are read, since only 8 bytes of the chunk are read here and
            // the rest must be skipped.
            const std::streampos end = in.tellg() + std::streamoff{bytes};
            const auto format = getLittleEndian<std::uint16_t>(in);
            const auto channels = getLittleEndian<std::uint16_t>(in);
            const auto rate = getLittleEndian<std::uint32_t>(in);
            if (format != kPcmFormat || channels != kChannels || rate != kSampleRate) {
                throw refuse("not mono PCM at the clips' rate");
            }
            in.seekg(end);
        } else if (tag == "data") {
            samples.resize(bytes / kBytesPerSample);
            for (double& sample : samples) {
                const auto level = static_cast<std::int16_t>(getLittleEndian<std::uint16_t>(in));
                sample = static_cast<double>(level) / std::numeric_limits<std::int16_t>::max();
            }
            // Reads past the end yield filler values, so the samples count only if the stream is
            // still good.
            if (!in) throw refuse("its samples are cut short");
            return samples;
        } else {
            in.seekg(bytes, std::ios::cur);
        }
    }
    throw refuse("no samples");
}

}  // namespace skyrend::synth
