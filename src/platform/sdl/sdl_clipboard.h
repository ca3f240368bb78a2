#pragma once

#include "platform/clipboard.h"

namespace skyrend::platform {

/// The clipboard of the desktop that the game's window is on.
class SdlClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override;
};

}  // namespace skyrend::platform
