/*
 * Serves rewarded videos by playing a clip through `ServiceViews`. `load` answers before it
 * returns, with an ad or with null and a reason. The views are held by reference, so they must
 * outlive the ads, and a `playClip` set after loading is still found by `show`.
 */
#include "platform/local/local_advertising.h"

#include <utility>

namespace skyrend::platform {
namespace {

constexpr double kRewardAmount = 15;

/// One showing of the built-in clip.
class HouseAd final : public RewardedAd {
public:
    explicit HouseAd(const ServiceViews& views) : views_(views) {}

    void subscribe(Events events) override { events_ = std::move(events); }
    bool canShow() const override { return !spent_; }
    std::string responseInfo() const override { return "built-in clip"; }

    void show(WhenEarned whenEarned) override {
        // A copy, since a listener may destroy this video.
        const Events events = events_;
        // The ad is spent by the first call even if there is no clip to play; a second call
        // reports a failure.
        if (std::exchange(spent_, true) || !views_.playClip) {
            events.failedToOpen("the clip cannot be played");
            return;
        }
        // The callback captures copies and not `this`, so the clip may end after the ad is
        // destroyed. The reward comes before `closed`.
        views_.playClip([closed = events.closed, whenEarned = std::move(whenEarned)](bool watchedToTheEnd) {
            if (watchedToTheEnd) whenEarned({.type = "coins", .amount = kRewardAmount});
            closed();
        });
        events.opened();
        events.impressionRecorded();
    }

private:
    const ServiceViews& views_;
    Events events_;
    bool spent_ = false;
};

}  // namespace

void LocalAdvertising::load(const AdRequest& /*request*/, WhenLoaded whenLoaded) {
    if (allowed_) {
        whenLoaded(std::make_unique<HouseAd>(views_), {});
    } else {
        whenLoaded(nullptr, "advertising is turned off in the settings");
    }
}

}  // namespace skyrend::platform
