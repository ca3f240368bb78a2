/*
 * Creates the service components and the views that belong to them. buildServices makes the one
 * TopLayer first, since each view builder takes it. The video error screen is tied to
 * AdsCoordinator, which gets the screen and its body label to fill in.
 */
#include "scene/services/services.h"

#include "engine/engine.h"
#include "flow/top_layer.h"
#include "scene/widgets/widgets.h"
#include "shop/ads_coordinator.h"
#include "text/leaderboard.h"
#include "text/localization_manager.h"
#include "text/rate_manager.h"
#include "text/share_manager.h"

namespace skyrend {
namespace {

constexpr Color kErrorGrey{0.5F, 0.5F, 0.5F};

void buildVideoError(TopLayer& layer, AdsCoordinator& ads) {
    Object& screen = ui::screen(layer.object(), "VideoError");
    // The message says to try again later, so a load that has failed gets another chance.
    const ui::Action close = [] {
        // Goes through the static instance and captures nothing, so the instance must be set by
        // the time of the click.
        AdsCoordinator::instance->OnClickClose();
        AdsCoordinator::instance->RequestRewardedVideo();
    };
    const ui::MessagePopup popup = ui::messagePopup(screen, "popup", "art/video", close);
    popup.root.setActive(true);
    popup.title.text = LocalizationManager::OMCNoVideosText;
    ads.errGO = screen;
    ads.errText = popup.body;
    Look::of(screen).bind(popup.body, {kErrorGrey, kWhite});
    layer.add(screen, close);
}

}  // namespace

void buildServices(Engine& engine) {
    // The leaderboard goes under the engine's lasting object, while the other services share an
    // object in the interface.
    engine.lasting().addChild("Leaderboard").add<Leaderboard>();

    Object& services = ui::group(engine.interface(), "Services");
    services.add<ShareManager>();
    services.add<RateManager>();
    auto& layer = services.add<TopLayer>();
    buildVideoError(layer, services.add<AdsCoordinator>());
    buildBoardView(layer);
    buildShareNotice(layer);
    buildClip(layer);
}

}  // namespace skyrend
