/*
 * Scales a screen to fit inside a window by the smaller of the two ratios and centres it.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace skyrend::platform {

PixelRect letterbox(PixelSize screen, PixelSize window) {
    // A screen of 800x600 in a window of 1920x1080 has ratios 2.4 and 1.8, which gives 1440x1080
    // at x 240.
    const double scale = std::min(static_cast<double>(window.width) / screen.width,
                                  static_cast<double>(window.height) / screen.height);
    const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale)));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

}  // namespace skyrend::platform
