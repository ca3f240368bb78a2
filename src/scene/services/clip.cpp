/*
 * Builds the view of the rewarded clip and wires it to its ClipPlayer: the backdrop first, the
 * advert's stage over it, then the timer chip, close button and footer. The player is handed the
 * count-down label, which starts empty, and the progress panel, which starts as wide as its track;
 * nothing here moves them afterwards.
 */
#include "flow/top_layer.h"
#include "scene/services/services.h"
#include "scene/widgets/widgets.h"
#include "shop/clip_player.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

/// A day sky, and a night one as deep as the dark look's pages.
const Themed<Face> kSky{{.fill = rgb(0x2F9BF0)}, {.fill = rgb(0x15284A)}};
const Face kTrack{.fill = kWhite.withAlpha(0.25F), .radius = 4};
const Face kProgress{.fill = theme::kGold, .radius = 4};

}  // namespace

void buildClip(TopLayer& layer) {
    Object& screen = ui::screen(layer.object(), "Clip");
    auto& player = screen.add<ClipPlayer>();
    ui::backdrop(screen, kSky);
    buildHouseAdvert(ui::group(screen, "stage"));

    Object& timer = ui::panel(screen, "timer", ui::top(-126, -36, 76, 40), theme::chip()).object();
    ui::icon(timer, "video", ui::left(24, 0, 22, 22));
    player.countDown = ui::label(timer, "countDown", ui::right(-22, 0, 24, 28), "", ui::kHeading);

    const ui::Action close = ui::call(player, &ClipPlayer::closeEarly);
    ui::button(screen, "close", ui::top(142, -36, 44, 44), {.icon = "close"}, close);
    // The layer gets the very action the button has, so a close that comes through the layer also
    // ends in closeEarly.
    layer.add(screen, close);

    Object& footer = ui::panel(screen, "footer", ui::bottom(0, 56, 328, 64), theme::chip()).object();
    ui::label(footer, "promise", ui::top(0, -22, 288, 24), LocalizationManager::clipRewardString,
              ui::kStrong);
    Object& track = ui::panel(footer, "track", ui::bottom(0, 18, 264, 8), {kTrack, kTrack}).object();
    player.progress = ui::panel(track, "progress", ui::fill(), {kProgress, kProgress}).object();
}

}  // namespace skyrend
