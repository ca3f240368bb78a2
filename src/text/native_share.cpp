/*
 * Captures the screen into one fixed PNG in the data folder, reads that file back, and hands its
 * path to the share sheet with the text. The steps must run in this order, since each uses the
 * bitmap or the file left by the one before.
 */
#include "text/native_share.h"

#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "platform/images.h"
#include "platform/log.h"
#include "platform/share_sheet.h"

namespace skyrend {

void NativeShare::ShareScreenshotWithText(const std::string& text) {
    TakeScreenshot();
    if (SaveScreenshotAsFile() && screenshotSaved()) {
        Share(text, getPath());
    } else {
        platform::warn("cannot write " + getPath().string() + ", so nothing was shared");
    }
}

std::filesystem::path NativeShare::getPath() const {
    return engine_.services().dataFolder / "stackScreenshot.png";
}

void NativeShare::TakeScreenshot() {
    screenshotTex_ = engine_.screenshot();
}

bool NativeShare::SaveScreenshotAsFile() const {
    return engine_.services().images.writePng(screenshotTex_, getPath());
}

bool NativeShare::screenshotSaved() const {
    // A file that cannot be opened adds no bytes here, so the decoder is given an empty buffer.
    std::ostringstream bytes;
    bytes << std::ifstream(getPath(), std::ios::binary).rdbuf();
    return engine_.services().images.decode(bytes.view()).has_value();
}

void NativeShare::Share(const std::string& shareText, const std::filesystem::path& imagePath) const {
    engine_.services().shareSheet.share(imagePath, shareText);
}

}  // namespace skyrend
