#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace skyrend::platform {

/// Hands a picture and a message to the player to pass on.
///
/// The message comes as the game shows it, with the invisible marks that tell its lines where they may
/// end; what leaves the game for the clipboard or another app is `withoutHiddenMarks` of it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const std::filesystem::path& pngFile, const std::string& text) = 0;
};

/// The text without the marks that take no room: zero-width spaces, word joiners, byte-order marks and
/// soft hyphens. Pasted elsewhere they would only split words where nothing shows it, or block a search.
std::string withoutHiddenMarks(std::string_view text);

}  // namespace skyrend::platform
