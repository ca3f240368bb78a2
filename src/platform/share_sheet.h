#pragma once

#include <filesystem>
#include <string>

namespace skyrend::platform {

/// Hands a picture and a message to the player to pass on.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const std::filesystem::path& pngFile, const std::string& text) = 0;
};

}  // namespace skyrend::platform
