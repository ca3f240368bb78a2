/*
 * Fits the plane template with the stats, picture and attachments of a shop item, or of the chosen
 * Christmas plane in that mode. becomePlaneFlown makes the full change: onShow runs it at once,
 * and takeShopItem runs it again at the end of the frame. Stats go to the controller and the
 * plane, then arrange shows and places the attachments. setCloaked goes back to the trail colour
 * that arrange last stored.
 */
#include "playfield/plane_properties.h"

#include <algorithm>

#include "competitions/christmas_pre_game_gui.h"
#include "engine/draw/sprite.h"
#include "engine/effects/trail.h"
#include "flow/camera_follow.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "platform/log.h"
#include "shop/shop_handler.h"

namespace skyrend {
namespace {

constexpr std::size_t kLeft = 0;
constexpr std::size_t kRight = 1;
constexpr float kCloakedTrailAlpha = 0.5F;

const ChristmasPlane* christmasPlaneFlown() {
    const Handle<ChristmasPreGameGUI>& briefing = ChristmasPreGameGUI::instance;
    // Null outside the Christmas mode or without a briefing; callers then fall back to the shop
    // item.
    return isChristmas() && briefing ? &briefing->chosenPlane() : nullptr;
}

void placePair(Object& left, Object& right, Vec2 at) {
    left.position = {-at.x, at.y};
    right.position = at;
}

}  // namespace

// Dressed at once, so that a new plane is never drawn bare, and again when its maker has had the last word.
void PlaneProperties::onShow() {
    becomePlaneFlown();
    ChangePlaneFunctions();
}

void PlaneProperties::ChangePlaneFunctions() {
    startRoutine(takeShopItem());
}

void PlaneProperties::reapply() {
    if (instance) instance->ChangePlaneFunctions();
}

Routine PlaneProperties::takeShopItem() {
    // The item is read only after this wait, so a choice made later in the same frame still
    // counts.
    co_await endOfFrame();
    platform::log("ShopItem : " + ShopHandler::instance->shopItemToUse->name());
    becomePlaneFlown();
    CameraFollow::instance->changeBackground();
}

void PlaneProperties::becomePlaneFlown() {
    const Handle<ShopItem>& item = ShopHandler::instance->shopItemToUse;
    PlaneStats stats = item->properties();
    if (const ChristmasPlane* festive = christmasPlaneFlown()) {
        stats = festive->stats;
        // Steering is the one stat that still comes from the shop item when a Christmas plane is
        // flown.
        stats.steeringPower = item->properties().steeringPower;
    }
    takeStats(stats);
    planeSprite->picture = stats.spriteImage;
    ChangePlaneProperties(item);

    planeController->xmasCollider->setActive(isChristmas());
    plane->object().scale = isChristmas() ? kChristmasScale : kScale;
    if (isChristmas()) plane->object().position.x = 0;
}

void PlaneProperties::wear(const Handle<ShopItem>& item) {
    takeStats(item->properties());
    planeSprite->picture = item->properties().spriteImage;
    ChangePlaneProperties(item);
}

void PlaneProperties::takeStats(const PlaneStats& stats) {
    // The boost is added to the item's own speed, not to the current one, so repeated calls do not
    // pile up: 2 with a boost of 3 gives 5 each time.
    planeController->SpeedMultiplier = stats.SpeedMultiplier + (plane->isSpeedBoosted ? plane->Speed : 0);
    planeController->steeringPower = stats.steeringPower;
    planeController->fireRate = stats.fireRate;
    planeController->backFire = stats.backFire;
    planeController->isAutoFlares = stats.isAutoFlaresPlane;
    plane->isShootingPlane = stats.isShootingPlane;
    if (!stats.isShootingPlane) plane->stopGuns();
}

void PlaneProperties::ChangePlaneProperties(const Handle<ShopItem>& item) {
    if (!item) return;
    const ChristmasPlane* festive = christmasPlaneFlown();
    // With a Christmas plane the item's layout is ignored, though an empty item has already ended
    // the call.
    arrange(festive ? festive->layout : item->layout);
}

void PlaneProperties::arrange(const PlaneLayout& layout) {
    plane->switchPlaneGO->setActive(true);
    laserGO->setActive(false);
    invisibilityAnimCirclesGO->setActive(false);
    // Each special object is switched on or off, so nothing of the previous plane stays visible. A
    // name in the layout that matches no object has no effect.
    for (const auto& [name, special] : specialObjects) {
        special->setActive(std::ranges::count(layout.shown, name) > 0);
        special->position = {0, layout.shownZ};
    }

    trailGo->position = {0, layout.holders.value_or(0)};
    if (layout.holders) laserGO->position = trailGo->position;
    // Comparing the right trail is enough, since placePair mirrors the left one from it. The check
    // has to come before placePair, after which the positions would already match.
    if (trails[kRight]->object().position != layout.trails) {
        for (const Handle<Trail>& trail : trails) trail->clear();  // else they would show a kink
    }
    placePair(trails[kLeft]->object(), trails[kRight]->object(), layout.trails);
    placePair(*lasers[kLeft], *lasers[kRight], layout.beams);
    placePair(*boosterParticles[kLeft], *boosterParticles[kRight], layout.exhausts);

    trailColor_ = layout.trailColor;
    for (const Handle<Trail>& trail : trails) trail->startColor = trailColor_;
}

void PlaneProperties::setCloaked(bool cloaked) {
    planeSprite->color = cloaked ? planeAlpha : kWhite;
    invisibilityAnimCirclesGO->setActive(cloaked);
    for (const Handle<Trail>& trail : trails) {
        trail->startColor = cloaked ? kWhite.withAlpha(kCloakedTrailAlpha) : trailColor_;
    }
}

}  // namespace skyrend
