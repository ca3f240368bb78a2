#pragma once

#include <filesystem>
#include <string>

#include "platform/bitmap.h"

namespace skyrend {

class Engine;

/// Captures the screen into a file and hands that to the share sheet.
class NativeShare {
public:
    explicit NativeShare(Engine& engine) : engine_(engine) {}

    /// Shares nothing if the picture cannot be written.
    void ShareScreenshotWithText(const std::string& text);

private:
    std::filesystem::path getPath() const;
    void TakeScreenshot();
    bool SaveScreenshotAsFile() const;
    /// Whether the file reads back as a picture.
    bool screenshotSaved() const;
    void Share(const std::string& shareText, const std::filesystem::path& imagePath) const;

    Engine& engine_;
    platform::Bitmap screenshotTex_;
};

}  // namespace skyrend
