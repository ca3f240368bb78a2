#pragma once

#include "platform/bitmap.h"

namespace skyrend {

/// The four quarters of a white disc, or of a ring, with a cross of two pixels between them.
platform::Bitmap sliceableDisc(int radius, int outline, int softness);

/// The blurred white silhouette of a picture, with `margin` pixels added at each side for the blur.
platform::Bitmap silhouette(const platform::Bitmap& picture, int margin);

}  // namespace skyrend
