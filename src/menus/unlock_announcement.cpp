/*
 * Compares the career's level with the levels at which modes, flares, planes and upgrade stages
 * open, and shows texts, pictures and button marks for those that match exactly. UnlockShopItems
 * runs the checks in a fixed order. They share two lines of text, so when two matches use the same
 * line, the later one's text stands. The checks only switch elements on; resetUnlockTextImages
 * switches them off.
 */
#include "menus/unlock_announcement.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/mode_picture.h"
#include "flow/mode_selector.h"
#include "flow/player_manager.h"
#include "flow/preference_keys.h"
#include "run/mission_manager.h"
#include "shop/buy_power_ups.h"
#include "shop/plane_icon.h"
#include "shop/shop_handler.h"
#include "shop/shop_item.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr int kFirstFlares = 9;

}  // namespace

void UnlockAnnouncement::UnlockShopItems() const {
    const int level = MissionManager::instance->playerLevel;
    // This goes first because it words the heading whether or not a mode opens; the item
    // announcements below only make that heading visible.
    announceMode(level);
    const BuyPowerUps& shop = *BuyPowerUps::instance;
    if (level == shop.flaresUnlocksAtLevel) announceFlares();
    announcePlane(level);
    if (announceStage(level, shop.shield.unlocksAtLevel, *unlockImage1)) NewItemsUnlockedBG->setActive(true);
    announceStage(level, shop.booster.unlocksAtLevel, *unlockImage2);
    announceStage(level, shop.ammo.unlocksAtLevel, *unlockImage3);
}

// Picks the heading and, if the level opens survival or time attack, shows that mode and marks the
// home button. On other levels it sets the general heading but does not show it, since nothing may
// have opened.
void UnlockAnnouncement::announceMode(int level) const {
    const bool survival = level == ModeSelector::unlockSLev;
    if (!survival && level != ModeSelector::unloakTAlev) {
        newItemsUnlockedText->text = Texts::GameOverNewItemsUnlockedTextString;
        return;
    }
    newItemsUnlockedText->text = Texts::NewModeUnlockedString;
    unlockText2->text = survival ? Texts::SurvivalModeUnlockString : Texts::TimeAttackModeUnlockString;
    unlockModeText->text = survival ? Texts::MainMenuSurvivalModeString : Texts::MainMenuTimeAttackModeString;
    unlockImageModes->color = survival ? survivalColor : timeAttackColor;
    modePicture->face.picture = pictureOf(survival ? GameMode::survival : GameMode::timeattack);
    newItemsUnlockedText->setActive(true);
    unlockText2->setActive(true);
    unlockImageModes->setActive(true);
    NewItemsUnlockedBG->setActive(true);
    homeNotifier->setActive(true);
}

void UnlockAnnouncement::announceFlares() const {
    announceItem(*unlockImageFlares, *unlockText1, Texts::GameOverFlaresTextString);
    NewItemsUnlockedBG->setActive(true);
    // The count is set, not added to, so a second call on the same level still leaves 9 flares and
    // not 18. The running game and the preferences both get the number, so that they agree.
    PlayerManager::instance->flaresCount = kFirstFlares;
    engine().preferences().setInt(keys::kFlareCount, kFirstFlares);
    MissionManager::instance->SetFlaresPlayerPrefs(true);
}

// Tells of one plane at most: the first in the shop's order that opens at this level.
void UnlockAnnouncement::announcePlane(int level) const {
    const ShopHandler::Items& planes = ShopHandler::instance->shopItems;
    const auto plane =
        std::ranges::find(planes, level, [](const auto& item) { return item->unlocksAtLevel; });
    if (plane == planes.end()) return;
    unlockImagePlanes->show(**plane);
    announceItem(
        *unlockImagePlanes, *unlockText1,
        Texts::GameOverNewPlanesAvailableTextString + std::string(Texts::planeName((*plane)->name())));
    NewItemsUnlockedBG->setActive(true);
}

// The place of the level in stageLevels picks the text. If stages open at 3, 7 and 12, level 7 is
// found at index 1 and gets the text of stage 2, while level 8 matches nothing and gives false.
// There are texts for five stages; at() throws on a sixth.
bool UnlockAnnouncement::announceStage(int level, std::span<const int> stageLevels,
                                       const Image& picture) const {
    const auto stage = std::ranges::find(stageLevels, level);
    if (stage == stageLevels.end()) return false;
    const std::array stageTexts{
        &Texts::GameOverUpgradeShieldStage1TextString, &Texts::GameOverUpgradeShieldStage2TextString,
        &Texts::GameOverUpgradeShieldStage3TextString, &Texts::GameOverUpgradeShieldStage4TextString,
        &Texts::GameOverUpgradeShieldStage5TextString};
    announceItem(picture, *unlockText2, *stageTexts.at(stage - stageLevels.begin()));
    return true;
}

// Shared by flares, planes and upgrade stages, all of which wait in the shop, hence the mark on
// its button. It leaves the background to the caller.
void UnlockAnnouncement::announceItem(const Component& picture, Label& line, const std::string& text) const {
    newItemsUnlockedText->setActive(true);
    picture.setActive(true);
    line.text = text;
    line.setActive(true);
    shopNotifier->setActive(true);
}

// Clears what an earlier announcement may have left visible. unlockModeText and modePicture are
// not listed, because announceMode changes only their content and not whether they are active.
void UnlockAnnouncement::resetUnlockTextImages() const {
    for (const auto& label : {newItemsUnlockedText, unlockText1, unlockText2}) label->setActive(false);
    for (const auto& image : {NewItemsUnlockedBG, unlockImage1, unlockImage2, unlockImage3, unlockImageFlares,
                              unlockImageModes}) {
        image->setActive(false);
    }
    // This one is a PlaneIcon, so its handle cannot join the list of Image handles above.
    unlockImagePlanes->setActive(false);
    shopNotifier->setActive(false);
    homeNotifier->setActive(false);
}

}  // namespace skyrend
