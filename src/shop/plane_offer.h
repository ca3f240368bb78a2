#pragma once

#include "engine/core/object.h"

namespace skyrend {

class ShopItem;
enum class RewardAdOption;

/// A panel on the main menu that lets the player take off in one plane after a video.
class PlaneOffer : public Component {
public:
    Handle<ShopItem> trialShopItem;
    Handle<Object> menuUI;
    Handle<Object> trialPanel, videoOffer, useButton;

    void OnClickCancle() const;
    void OnClickWatchAd() const;
    void OnClickUsePlane() const;

protected:
    PlaneOffer(RewardAdOption reward, void (*takeOff)()) : reward_(reward), takeOff_(takeOff) {}

    void openPanel() const;
    /// The select button takes the video's place once that is watched.
    void showUseButton(bool watched) const;

private:
    RewardAdOption reward_;
    void (*takeOff_)();
};

}  // namespace skyrend
