#pragma once

#include <memory>

#include "platform/fonts.h"
#include "platform/locale.h"

namespace skyrend::platform {

/// Throws std::runtime_error if the font is not installed.
std::unique_ptr<Fonts> makeFonts(Language language);

}  // namespace skyrend::platform
