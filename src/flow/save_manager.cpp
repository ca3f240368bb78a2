/*
 * Loads the save record from one preference key, remembers what was last written, and stores the
 * record again only when the two differ. Creation loads the record, but the work of each frame
 * waits for enterMainScene; from then on a late update first copies the plane's stats and several
 * preference values into the record and then saves it. A document that does not deserialize is
 * moved to a numbered key, so that the new record cannot overwrite it.
 */
#include "flow/save_manager.h"

#include "engine/engine.h"
#include "flow/preference_keys.h"
#include "flow/save_helper.h"
#include "flow/score_handler.h"
#include "menus/main_menu_gui.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "shop/shop_handler.h"

namespace skyrend {
namespace {

constexpr float kDailyBonusDelay = 1;

}  // namespace

void SaveManager::onCreate() {
    Instance = this;
    Load();
}

void SaveManager::Load() {
    const platform::Preferences& store = engine().preferences();
    // An empty stored_ equals no record, so the first Save after a load writes even if nothing has
    // changed.
    stored_.reset();
    state = {};
    if (!store.has(keys::kSave)) return;

    const std::string document = store.getString(keys::kSave);
    if (std::optional<SaveState> record = SaveHelper::Deserialize(document)) {
        state = std::move(*record);
    } else {
        keepAside(document);
    }
}

void SaveManager::keepAside(const std::string& document) {
    platform::Preferences& store = engine().preferences();
    const auto keyOf = [](int number) { return std::string{keys::kUnreadableSave} + std::to_string(number); };
    // Takes the first free number: with 1 and 2 in use the document goes under 3, and earlier ones
    // stay as they are.
    int number = 1;
    while (store.has(keyOf(number))) ++number;

    store.setString(keyOf(number), document);
    // Until a Save replaced it, a further Load would find the same text here and set it aside
    // again under another number.
    store.remove(keys::kSave);
    unreadableKey_ = keyOf(number);
    platform::warn("the save record cannot be read; it is kept as \"" + keyOf(number) +
                   "\" and a new one is begun");
}

std::string SaveManager::damagedProgressKeptAt() const {
    if (!unreadableKey_.empty()) return "\"" + unreadableKey_ + "\"";
    return engine().preferences().keptAside();
}

void SaveManager::Save() {
    if (stored_ == state) return;
    engine().preferences().setString(keys::kSave, SaveHelper::Serialize(state));
    stored_ = state;
}

void SaveManager::enterMainScene() {
    inMainScene_ = true;
    startRoutine(payDailyBonus());
}

// Late, so that what a frame changes in the record is committed with the keys that it changed.
void SaveManager::onLateUpdate() {
    if (!inMainScene_) return;
    mirrorPlaneAndKeys();
    Save();
}

void SaveManager::mirrorPlaneAndKeys() {
    // Without a plane in use the whole mirror is skipped, so the values copied from the
    // preferences also keep their last state.
    if (!ShopHandler::instance || !ShopHandler::instance->shopItemToUse) return;
    const ShopItem& flown = *ShopHandler::instance->shopItemToUse;
    const PlaneStats& stats = flown.properties();
    state.plane = flown.name();
    state.speed = stats.SpeedMultiplier;
    state.turnSpeed = stats.steeringPower;
    state.firerate = stats.fireRate;

    const platform::Preferences& store = engine().preferences();
    state.flareCount = store.getInt(keys::kFlareCount);
    state.bonusSTime = store.getInt(keys::kShieldSeconds);
    state.bonusATime = store.getInt(keys::kGunSeconds);
    state.bonusBTime = store.getInt(keys::kBoosterSeconds);
    state.controllerIndex = store.getInt(keys::kControllerIndex);
}

Routine SaveManager::payDailyBonus() {
    co_await seconds(kDailyBonusDelay);
    const std::string today = engine().services().clock.dateText();
    if (state.lastLoginDate == today) co_return;

    // ScoreHandler must exist when the delay ends, while the menu may be gone by then. The day is
    // saved right after the payment, so a later start on the same day finds equal texts and pays
    // nothing.
    ScoreHandler::instance->increaseSpecialPoints(kDailyBonus);
    state.lastLoginDate = today;
    UpdateState();
    if (MainMenuGUI::instance) MainMenuGUI::instance->ShowVipBonusCoins();
}

void clearSpecialPlaneFlags(SaveState& state) {
    state.shieldPlaneSelected = false;
    state.flarePlaneSelected = false;
    state.shooterPlaneSelected = false;
    state.boosterPlaneSelected = false;
    state.shockwavePlaneSelected = false;
    state.laserPlaneSelected = false;
    state.invisiblePlaneSelected = false;
}

}  // namespace skyrend
