#pragma once

#include <span>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace skyrend {

class Image;
class Label;
class PlaneIcon;

/// The part of the results screen that tells what a new career level opens.
class UnlockAnnouncement : public Component {
public:
    Handle<Label> newItemsUnlockedText;
    Handle<Label> unlockText1;  ///< about the flares or a plane
    Handle<Label> unlockText2;  ///< about a mode or an upgrade stage
    Handle<Image> NewItemsUnlockedBG;
    Handle<Image> unlockImage1, unlockImage2, unlockImage3;  ///< shield, booster, guns
    Handle<Image> unlockImageFlares;
    Handle<PlaneIcon> unlockImagePlanes;
    Handle<Image> unlockImageModes, modePicture;
    Handle<Label> unlockModeText;
    Color survivalColor, timeAttackColor;
    /// Marks on the two buttons behind which something new waits.
    Handle<Object> shopNotifier, homeNotifier;

    /// Announces what the career's level opens and grants the first flares. It may be called repeatedly.
    void UnlockShopItems() const;
    void resetUnlockTextImages() const;

private:
    void announceMode(int level) const;
    void announceFlares() const;
    void announcePlane(int level) const;
    /// Returns whether a stage of this upgrade opens at the level.
    bool announceStage(int level, std::span<const int> stageLevels, const Image& picture) const;
    void announceItem(const Component& picture, Label& line, const std::string& text) const;
};

}  // namespace skyrend
