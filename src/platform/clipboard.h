#pragma once

#include <string>

namespace skyrend::platform {

/// The system's clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// False if the text could not be put there.
    virtual bool setText(const std::string& text) = 0;
};

}  // namespace skyrend::platform
