/*
 * Lends the player another plane's stats and picture, counts the seconds down and gives the own
 * plane back. PickUp hides the pick-up but keeps its object, on which the routines for the
 * countdown, the change of picture and the blinking are started. The plane's isTempPlanePowerup
 * and lender and the shop handler's newShopItemToUse mark a switch in force, and both the
 * countdown and endSwitch have to undo them.
 */
#include "flow/switch_plane.h"

#include <algorithm>
#include <array>

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "flow/game_manager.h"
#include "flow/plane.h"
#include "flow/sounds_manager.h"
#include "playfield/awards.h"
#include "playfield/explosion_spawner.h"
#include "playfield/follow_icons.h"
#include "playfield/plane_properties.h"
#include "playfield/tags.h"
#include "shop/shop_handler.h"
#include "shop/trial_plane.h"

namespace skyrend {
namespace {

constexpr int kBlinkFrom = 2;  // seconds left
constexpr float kPopSeconds = 0.25F;
constexpr float kPopScale = 0.4F;

/// How long the picture is shown, hidden, shown and so on, while the switch runs out.
constexpr std::array kBlinkPattern{0.2F, 0.2F, 0.2F, 0.2F, 0.1F, 0.1F, 0.1F,
                                   0.1F, 0.1F, 0.1F, 0.1F, 0.1F, 0.1F, 0.1F};

/// Empty when the pool holds no plane but the one flown.
Handle<ShopItem> drawAnotherPlane(Random& random) {
    // A copy, so that erasing the flown plane leaves the trial list whole.
    std::vector<Handle<ShopItem>> pool = TrialPlane::instance->trailShopItems;
    std::erase(pool, ShopHandler::instance->shopItemToUse);
    return pool.empty() ? nullptr : random.pick(pool);
}

void giveOwnPlaneBack(const Plane& plane) {
    plane.properties->wear(ShopHandler::instance->shopItemToUse);
}

}  // namespace

void SwitchPlane::onContact(Object& other) {
    if (other.tag != tags::kPlayer || !Plane::instance) return;
    PickUp();
    awardPowerCollected();
}

void SwitchPlane::PickUp() {
    SoundsManager::instance->PerfectLandAudioSource.play();
    ExplosionSpawner::instance->sparklePower(object().position);
    DeleteItem();
    plane_ = Plane::instance;
    // While another switch is in force nothing is drawn, so current stays empty and this pick-up
    // ends here with no more than its sound and sparkle.
    if (!plane_->isTempPlanePowerup) current = drawAnotherPlane(engine().random());
    if (!current) {
        object().destroy();
        return;
    }
    plane_->isTempPlanePowerup = true;
    plane_->lender = this;
    ShopHandler::instance->newShopItemToUse = current;
    plane_->properties->takeStats(current->properties());
    plane_->properties->ChangePlaneProperties(current);
    SwitchPlaneFunctions();
}

void SwitchPlane::SwitchPlaneFunctions() {
    startRoutine(SwitchPlaneTimer());
    if (isPlaying()) startRoutine(pop());
}

void SwitchPlane::DeleteItem() {
    FollowIcons::instance->RemoveElement(SpawnInPlaneRadius::ObjectTypeSpawn::bonus, object());
    object().getInChildren<Collider>()->setEnabled(false);
    object().opacity = 0;
}

Routine SwitchPlane::SwitchPlaneTimer() {
    for (switchPlaneTimer = kSeconds; switchPlaneTimer > 0 && isPlaying() && plane_; --switchPlaneTimer) {
        // Reached after eight of the ten seconds; the blink pattern adds up to 1.8 seconds and so
        // fits into the two that remain.
        if (switchPlaneTimer == kBlinkFrom) blinking_ = startRoutine(blink());
        co_await seconds(1);
    }
    stopRoutine(blinking_);
    // The plane that follows a dead one may have a switch of its own by now.
    if (plane_ || !Plane::instance) ShopHandler::instance->newShopItemToUse = nullptr;
    if (plane_) giveOwnPlaneBack(*plane_);

    co_await realSeconds(1);
    // The mark outlasts the loan by a second, and a pick-up taken in that time lends no plane.
    if (plane_) plane_->isTempPlanePowerup = false;
    object().destroy();
}

Routine SwitchPlane::pop() {
    co_await resize(PlaneProperties::kScale, kPopScale);
    // The picture changes at the smallest scale, between shrinking and growing back.
    if (plane_) plane_->properties->planeSprite->picture = current->properties().spriteImage;
    co_await resize(kPopScale, PlaneProperties::kScale);
}

Routine SwitchPlane::resize(float from, float to) {
    for (float elapsed = 0; elapsed < kPopSeconds;) {
        elapsed += engine().time().delta;
        co_await nextFrame();
        if (!plane_) co_return;
        // The last frame may overshoot: with frames of 0.1 seconds the shares are 0.4, 0.8 and
        // then 1.2, which is cut to 1 so that the scale ends exactly at its target.
        plane_->object().scale = glm::mix(from, to, std::min(elapsed / kPopSeconds, 1.0F));
    }
}

Routine SwitchPlane::blink() {
    // The pattern has 14 entries, and an even number of flips ends with the picture shown; an odd
    // number would leave it hidden.
    bool shown = true;
    for (const float duration : kBlinkPattern) {
        co_await seconds(duration);
        if (!plane_) co_return;
        shown = !shown;
        plane_->switchPlaneGO->setActive(shown);
    }
    plane_->properties->planeSprite->picture = ShopHandler::instance->shopItemToUse->properties().spriteImage;
}

void SwitchPlane::endSwitch() {
    // Done before the early return, so the loan is forgotten even when there is no plane.
    ShopHandler::instance->newShopItemToUse = nullptr;
    if (!Plane::instance || !Plane::instance->lender) return;
    Plane& plane = *Plane::instance;
    plane.lender->object().destroy();
    plane.isTempPlanePowerup = false;
    // The switch can end while pop is still resizing, which would leave the plane at a scale in
    // between.
    plane.object().scale = PlaneProperties::kScale;
    giveOwnPlaneBack(plane);
}

}  // namespace skyrend
