/*
 * Moves the strip of planes by a single number, travelled_, from which placePlanes derives each
 * position, size and opacity. In each late update the finger drives it, or else coast does: first
 * with the scroll's remaining power, then by gliding to a plane. Selection and arrows are updated
 * only once that power is 0. The row needs at least one plane, and planes must be in the order of
 * ShopHandler::shopItems, as one index serves both.
 */
#include "shop/hangar_row.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "shop/scroll_handler.h"
#include "shop/shop_handler.h"

namespace skyrend {
namespace {

constexpr float kGlideRate = 10;  // of the remaining distance, a second
constexpr float kEnlargement = 3;
constexpr float kSideOpacity = 0.7F;
constexpr float kOutOfSight = 1.7F;  // in planes from the centre

}  // namespace

void HangarRow::onShow() {
    leftArrow->setActive(false);
    rightArrow->setActive(false);
    placePlanes();
}

void HangarRow::onLateUpdate() {
    if (scroll->isScrolling) {
        // A touch cancels the plane that an arrow was heading for; the nearest one counts after
        // release.
        sought_.reset();
        travelled_ -= scroll->positionVariation / ScrollHandler::kPixelsPerUnit;
    } else {
        coast();
    }
    placePlanes();
}

void HangarRow::step(int count) {
    scroll->scrollPower = 0;
    // Counts from the plane already sought, so two quick presses go two planes on even if the row
    // has hardly moved.
    sought_ = std::clamp(sought_.value_or(getNearestItem()) + count, 0, lastItem());
}

void HangarRow::coast() {
    const int item = sought_.value_or(getNearestItem());
    // Stops the coasting at either end, so the row glides back to the end plane and does not drift
    // past it.
    if (item == 0 || item == lastItem()) scroll->scrollPower = 0;
    travelled_ -= scroll->scrollPower / ScrollHandler::kPixelsPerUnit;
    if (scroll->scrollPower != 0) return;
    select(item);
    moveNearestItemToCenter(item);
    checkArrows(item);
}

// Halfway between two planes, the earlier one is the nearest.
int HangarRow::getNearestItem() const {
    // With a pitch of 120, 60 units give ceil(0) = 0 and 61 give 1. The clamp catches a row pulled
    // beyond its ends.
    return std::clamp(static_cast<int>(std::ceil(travelled_ / kPitch - 0.5F)), 0, lastItem());
}

void HangarRow::select(int item) {
    ShopHandler& shop = *ShopHandler::instance;
    shop.selectedItem = shop.shopItems.at(item);
    shop.selectedItemProperties = shop.selectedItem->properties();
}

void HangarRow::moveNearestItemToCenter(int item) {
    // A frame of 0.02 seconds covers 0.2 of the remaining way. The cap of 1 keeps a long frame
    // from overshooting the plane.
    const float share = std::min(kGlideRate * engine().time().realDelta, 1.0F);
    travelled_ = std::lerp(travelled_, static_cast<float>(item) * kPitch, share);
}

void HangarRow::checkArrows(int item) const {
    leftArrow->setActive(item > 0);
    rightArrow->setActive(item < lastItem());
}

// A plane swells as it nears the centre, and fades before it reaches the edge.
void HangarRow::placePlanes() const {
    for (int item = 0; item <= lastItem(); ++item) {
        Object& plane = *planes[item];
        plane.position.x = static_cast<float>(item) * kPitch - travelled_;
        const float away = std::abs(plane.position.x) / kPitch;
        const float aside = glm::smoothstep(0.0F, 1.0F, away);
        plane.scale = std::lerp(1.0F, 1 / kEnlargement, aside);
        // A direct neighbour, one pitch away, has a third of the size and 0.7 opacity. From there
        // the second factor falls to 0 at 1.7 pitches, so switching the plane off there causes no
        // visible jump.
        plane.opacity = std::lerp(1.0F, kSideOpacity, aside) * (1 - glm::smoothstep(1.0F, kOutOfSight, away));
        plane.setActive(away < kOutOfSight);
    }
}

}  // namespace skyrend
