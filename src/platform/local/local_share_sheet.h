#pragma once

#include "platform/clipboard.h"
#include "platform/service_views.h"
#include "platform/share_sheet.h"

namespace skyrend::platform {

/// Sharing on a desktop: the message goes on the clipboard, and the player is told where the picture is.
/// The notice shows the message as the game wrote it, so that its lines end where the language allows.
class LocalShareSheet final : public ShareSheet {
public:
    LocalShareSheet(Clipboard& clipboard, const ServiceViews& views) : clipboard_(clipboard), views_(views) {}

    void share(const std::filesystem::path& pngFile, const std::string& text) override {
        const bool copied = clipboard_.setText(withoutHiddenMarks(text));
        if (views_.showShareNotice)
            views_.showShareNotice({.picture = pngFile, .text = text, .copied = copied});
    }

private:
    Clipboard& clipboard_;
    const ServiceViews& views_;
};

}  // namespace skyrend::platform
