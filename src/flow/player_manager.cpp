/*
 * Makes the player's planes and launches their flares and bullets. Counted flares, automatic
 * flares and shots all pass through launch, which creates the object, notes its handle in a
 * container and destroys it when its time is up. The containers let destroyFlares and
 * destroyBullets remove everything sooner, so a handle may already be empty when launch resumes.
 * Waits run as routines of this component and thus outlast the plane that caused them.
 */
#include "flow/player_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "platform/preferences.h"
#include "playfield/plane_properties.h"
#include "shop/shop_handler.h"

namespace skyrend {
namespace {

constexpr float kRespawnSeconds = 2;

void destroyAll(PlayerManager::Objects& launched) {
    for (const Handle<Object>& item : launched) {
        if (item) item->destroy();
    }
    launched.clear();
}

}  // namespace

void PlayerManager::onStart() {
    if (!Plane::instance) SpawnNewPlane();
    SetupFlaresPlayerPrefs();
}

void PlayerManager::SpawnNewPlane() {
    ShopHandler::instance->newShopItemToUse = nullptr;  // a plane switch ends with its plane
    engine().world().instantiate(planeToSpawn);
}

void PlayerManager::renewPlane() {
    if (Plane::instance) Plane::instance->object().destroy();
    SpawnNewPlane();
}

void PlayerManager::SpawnMultiPlane() {
    startRoutine(SpawnMultiPlaneCo());
}

Routine PlayerManager::SpawnMultiPlaneCo() {
    co_await seconds(kRespawnSeconds);
    // Checked again after the wait, since renewPlane, for one, could have made a plane in those
    // two seconds.
    if (!Plane::instance) SpawnNewPlane();
}

void PlayerManager::SetupFlaresPlayerPrefs() {
    platform::Preferences& store = engine().preferences();
    // A flare plane takes its count from the save; otherwise the count is the player's own stock,
    // which starts at 0 in the preference store.
    if (savedState().flarePlaneSelected) {
        flaresCount = savedState().planeFlareCount;
    } else {
        if (!store.has(keys::kFlareCount)) store.setInt(keys::kFlareCount, 0);
        flaresCount = store.getInt(keys::kFlareCount);
    }
    showFlareCount();
}

void PlayerManager::showFlareCount() const {
    for (const Handle<Label>& label : {flareCountText, flareCountTextNC}) {
        if (label) label->text = std::to_string(flaresCount);
    }
}

void PlayerManager::showFlareButtons(bool shown) const {
    if (FlareButtonGO) FlareButtonGO->setActive(shown);
    if (FlareButtonNC) FlareButtonNC->setActive(shown);
    if (extraFlaresbtn) extraFlaresbtn->setActive(shown);
}

void PlayerManager::DeployFlares() {
    startRoutine(countedFlare());
}

Routine PlayerManager::countedFlare() {
    // The plane is required because dropFlare reads its position without a check of its own.
    if (flaresCount >= 1 && Plane::instance) {
        --flaresCount;
        showFlareCount();
        // A flare plane's count did not come from this key, so writing it here would overwrite the
        // player's own stock.
        if (!savedState().flarePlaneSelected) engine().preferences().setInt(keys::kFlareCount, flaresCount);
        co_await dropFlare();
    }
    // After a drop this runs once the flare's lifetime has passed, and reads the count as it then
    // stands, so flares gained meanwhile keep the buttons.
    if (flaresCount == 0) showFlareButtons(false);
}

void PlayerManager::DeployFlaresContinuously() {
    const Handle<PlaneController>& plane = PlaneController::instance;
    if (!plane || !plane->isAutoFlares || engine().time().now <= nextFlare) return;
    // With an interval of 15 seconds, a flare dropped at 20 allows the next one after 35.
    nextFlare = engine().time().now + plane->nextFlareTime;
    startRoutine(dropFlare());
}

// Hands back launch's routine, so a caller can either start it or wait for it to end. A plane must
// exist at the call.
Routine PlayerManager::dropFlare() {
    return launch(FlaresCollider, Plane::instance->object().worldTransform(), &FlareContainer,
                  FlaresDeploymentTimer);
}

void PlayerManager::SpawnPlayerBullets() {
    const Handle<Plane>& plane = Plane::instance;
    if (!plane || !plane->isFiring || engine().time().now <= nextFire) return;
    nextFire = engine().time().now + plane->controller->fireRate;
    if (plane->controller->backFire) {
        // With backFire, one shot leaves every fire point at once, and all of them share a single
        // fireRate interval.
        for (const Handle<Object>& muzzle : plane->properties->drone2FirePoint) fireFrom(*muzzle);
    } else {
        fireFrom(plane->object());
    }
}

void PlayerManager::fireFrom(const Object& muzzle) {
    startRoutine(launch(bullets, muzzle.worldTransform(), &bulletsContainer, bulletsDeploymentTimer));
}

// The transform is taken by value because the routine outlives the caller's expression. The
// container is a member of this component, so the pointer holds across the wait.
Routine PlayerManager::launch(Template kind, Transform from, Objects* container, float lifetime) {
    const Handle<Object> launched = engine().world().instantiate(kind, from.position, from.rotation);
    container->push_back(launched);
    co_await seconds(lifetime);
    if (launched) launched->destroy();
    // Sweeps out every empty handle, not just this one, so objects destroyed elsewhere do not pile
    // up.
    std::erase_if(*container, [](const Handle<Object>& item) { return !item; });
}

void PlayerManager::destroyFlares() {
    destroyAll(FlareContainer);
}

void PlayerManager::destroyBullets() {
    destroyAll(bulletsContainer);
}

}  // namespace skyrend
