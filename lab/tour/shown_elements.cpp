/*
 * Counts the pictures and labels that show inside the screen, and compares two such counts to tell
 * what a change of screen size has lost. Elements are matched by path, so both counts must come
 * from the same scene.
 */
#include "lab/tour/shown_elements.h"

#include <fmt/core.h>

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "playfield/follow_icons_layout.h"

namespace skyrend::lab {
namespace {

/// How far, in interface units, an element may reach over the screen's edge and still count as inside.
constexpr float kSlack = 1.5F;

/// A picture or words; not a plain plate, whose colour alone the eye does not miss.
bool isPictureOrLabel(const Object& object) {
    const auto* image = object.get<Image>();
    return object.get<Label>() || (image && !image->face.picture.empty());
}

std::string sizeName(platform::PixelSize size) {
    return fmt::format("{}x{}", size.width, size.height);
}

}  // namespace

ShownElements shownElements(const GameDriver& game) {
    const Object& interface = game.engine().interface();
    const Rect screen = Rect::around({}, interface.size).grown(kSlack);
    ShownElements shown;
    for (const auto& child : interface.children()) {
        forEachShown(*child, [&](Object& object) {
            if (!isPictureOrLabel(object)) return;
            const std::optional<Rect> area = drawnArea(object);
            // Both corners must lie inside, so an element that is cut off by more than the slack
            // counts as not shown. Several elements may share a path, which is why they are
            // counted and not just noted.
            if (area && screen.contains(area->min) && screen.contains(area->max)) ++shown[pathOf(object)];
        });
    }
    return shown;
}

// Reports a path whose count has dropped: 3 at the reference size against 2 at the walked one is a
// loss, while 2 against 3 is not. Paths that appear only at the walked size are ignored.
std::vector<std::string> lostElements(const ShownElements& reference, const ShownElements& walked,
                                      platform::PixelSize referenceSize, platform::PixelSize walkedSize) {
    std::vector<std::string> lost;
    for (const auto& [path, count] : reference) {
        const auto found = walked.find(path);
        // A path that is missing altogether counts as zero.
        const int left = found == walked.end() ? 0 : found->second;
        if (left >= count) continue;
        // With a count of 1, getting here means that none is left, so the shorter wording needs no
        // numbers.
        lost.push_back(count == 1
                           ? fmt::format("{} shows at {} but not inside the screen at {}", path,
                                         sizeName(referenceSize), sizeName(walkedSize))
                           : fmt::format("{} shows {} times at {} but {} inside the screen at {}", path,
                                         count, sizeName(referenceSize), left, sizeName(walkedSize)));
    }
    return lost;
}

}  // namespace skyrend::lab
