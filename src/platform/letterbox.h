#pragma once

#include "platform/bitmap.h"

namespace skyrend::platform {

/// The largest rectangle with the proportions of `screen` that fits `window`, centred in it.
PixelRect letterbox(PixelSize screen, PixelSize window);

}  // namespace skyrend::platform
