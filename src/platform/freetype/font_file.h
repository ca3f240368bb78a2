#pragma once

#include <string>

#include "platform/locale.h"

namespace skyrend::platform {

/// One face of an installed font collection.
struct FontFile {
    std::string path;
    int face = 0;
};

/// Finds Noto Sans CJK with the letter forms of the language. Throws std::runtime_error if it is missing.
FontFile findFont(Language language, bool bold);

}  // namespace skyrend::platform
