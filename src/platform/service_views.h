#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace skyrend::platform {

/// What the view of the boards shows.
struct BoardsPage {
    std::string playerName;  ///< empty when nobody is signed in
    std::optional<std::string> chosenBoard;
    std::function<std::optional<std::int64_t>(const std::string& board)> bestOn;
};

/// What a share has left for the player.
struct ShareReceipt {
    std::filesystem::path picture;
    std::string text;
    bool copied = false;  ///< the text is on the clipboard
};

/// The views that a phone's services bring along. A desktop has none, so the game draws them and
/// enters them here for the local backends to open.
struct ServiceViews {
    using WhenClipEnds = std::function<void(bool watchedToTheEnd)>;

    std::function<void(WhenClipEnds)> playClip;
    std::function<void(const BoardsPage&)> showBoards;
    std::function<void(const ShareReceipt&)> showShareNotice;
};

}  // namespace skyrend::platform
