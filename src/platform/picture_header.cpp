#include "platform/picture_header.h"

#include <algorithm>
#include <climits>

namespace skyrend::platform {
namespace {

using namespace std::string_view_literals;

/// The signature, then the length and the name of the first chunk, which opens with width and height.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;

int bigEndian(std::string_view bytes) {
    std::int64_t value = 0;
    for (const unsigned char byte : bytes) value = value << CHAR_BIT | byte;
    return static_cast<int>(std::min<std::int64_t>(value, INT_MAX));
}

std::optional<PixelSize> pngSize(std::string_view header) {
    if (header.size() < 8) return std::nullopt;
    return PixelSize{bigEndian(header.substr(0, 4)), bigEndian(header.substr(4, 4))};
}

/// A segment is 0xff, its kind and its length. A frame header goes on with precision, height and width.
std::optional<PixelSize> jpegSize(std::string_view segments) {
    constexpr auto kFrameHeaders = "\xc0\xc1\xc2\xc3\xc5\xc6\xc7\xc9\xca\xcb\xcd\xce\xcf"sv;
    constexpr auto kWithoutLength = "\x00\x01\xd0\xd1\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xff"sv;
    while (segments.size() >= 9 && segments[0] == '\xff') {
        if (kWithoutLength.find(segments[1]) != std::string_view::npos) break;
        if (kFrameHeaders.find(segments[1]) != std::string_view::npos) {
            return PixelSize{bigEndian(segments.substr(7, 2)), bigEndian(segments.substr(5, 2))};
        }
        segments.remove_prefix(std::min<std::size_t>(2 + bigEndian(segments.substr(2, 2)), segments.size()));
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> claimedPictureSize(std::string_view bytes) {
    if (bytes.starts_with(kPngStart)) return pngSize(bytes.substr(kPngStart.size()));
    if (bytes.starts_with(kJpegStart)) return jpegSize(bytes.substr(kJpegStart.size()));
    return std::nullopt;
}

}  // namespace skyrend::platform
