#pragma once

#include <optional>
#include <string_view>

#include "platform/bitmap.h"

namespace skyrend::platform {

/// The size that a PNG or JPEG claims to have, read without decoding it; nothing for any other data.
std::optional<PixelSize> claimedPictureSize(std::string_view bytes);

}  // namespace skyrend::platform
