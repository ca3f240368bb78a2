#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/sdl/window.h"

namespace skyrend::platform {

std::unique_ptr<Images> makeImages();

/// Silent when the machine has no sound device.
std::unique_ptr<Audio> makeAudio();

/// Needs no display. Draws through OpenGL as the window does, or else with SDL's software renderer.
std::unique_ptr<Graphics> makeOffscreenGraphics(PixelSize size);

}  // namespace skyrend::platform
