// What the main menu tells the player, and the service, of its own accord.

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "menus/main_menu_gui.h"
#include "online/back_end.h"
#include "platform/log.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr float kBonusSeconds = 2;  // and one more to fade
// The delay runs out before the saved flag is read, so the flag counts as it stands at that
// moment.
constexpr float kXmasPopupDelay = 0.2F;

/// A long path breaks between its folder and its file, not anywhere.
std::string breakBeforeFile(std::string place) {
    // Without a slash, rfind gives npos, and adding 1 wraps it round to 0, so a bare file name
    // stays on one line. With "saves/slot.dat", file is 6, and the result is "saves/", a line
    // break and "slot.dat".
    const std::size_t file = place.rfind('/') + 1;  // 0 without a folder
    if (file > 0) place = place.substr(0, file) + "\n" + place.substr(file);
    return place;
}

}  // namespace

void MainMenuGUI::ShowVipBonusCoins() {
    startRoutine(VipBonusCoinsCo());
}

// Holds the message at full strength for kBonusSeconds, then adds each frame's delta to progress
// until it reaches 1, so the length of the fade does not depend on the frame rate.
Routine MainMenuGUI::VipBonusCoinsCo() {
    while (newUpdatePopup->isActive()) co_await nextFrame();  // the news would cover the message
    dailyBonusVipCoinsText->text = LocalizationManager::vipDailyCoinsBonusString;
    fadeDailyBonus(0);
    co_await seconds(kBonusSeconds);
    float progress = 0;
    while (progress < 1) {
        fadeDailyBonus(progress);
        co_await nextFrame();
        progress += engine().time().delta;
    }
    // The loop ends without drawing its last step, so this call sets the resting colour and hides
    // the background. From 0.98, a delta of 0.03 gives 1.01, and passing that on would make the
    // opacity negative.
    fadeDailyBonus(1);
}

void MainMenuGUI::fadeDailyBonus(float progress) const {
    dailyBonusVipCoinsText->color = blend(dailyBonusShownColor, dailyBonusRestingColor, progress);
    // The square keeps the background strong at first: halfway through, its opacity is still 0.75.
    dailyBonusBG->object().opacity = 1 - progress * progress;
    dailyBonusBG->setActive(progress < 1);
}

// Puts up at most one notice per call and none while one is open, so a second one has to wait for
// a later call. Damaged progress comes first, then preferences that could not be read, then those
// that cannot be saved.
void MainMenuGUI::tellOfTheStore() {
    using Texts = LocalizationManager;
    if (storePopup->isActive()) return;
    if (!toldOfDamage_) {
        // Set before the path is known, so this question is asked once, even when there is nothing
        // to tell.
        toldOfDamage_ = true;
        if (const std::string place = SaveManager::Instance->damagedProgressKeptAt(); !place.empty()) {
            storePopupTitleText->text = Texts::storeDamagedTitle;
            storePopupBodyText->text = Texts::storeDamagedBody + "\n" + breakBeforeFile(place);
            storePopup->setActive(true);
            return;
        }
    }
    if (const std::string place = engine().preferences().leftUnread(); !toldOfSaving_ && !place.empty()) {
        toldOfSaving_ = true;  // this notice says already that nothing will be saved
        storePopupTitleText->text = Texts::storeUnreadableTitle;
        storePopupBodyText->text = Texts::storeUnreadableBody + "\n" + breakBeforeFile(place);
        storePopup->setActive(true);
        return;
    }
    // The flag is set only along with a notice, so saving that starts to fail later is still
    // reported by a later call.
    if (!toldOfSaving_ && engine().preferences().cannotSave()) {
        toldOfSaving_ = true;
        storePopupTitleText->text = Texts::storeUnsavedTitle;
        storePopupBodyText->text = Texts::storeUnsavedBody;
        storePopup->setActive(true);
    }
}

void MainMenuGUI::CloseStorePopup() {
    playButtonSound();
    storePopup->setActive(false);
}

Routine MainMenuGUI::ShowXmasPopup() {
    co_await seconds(kXmasPopupDelay);
    if (!savedState().isXmas2022) newUpdatePopup->setActive(true);
}

// Records that the banner was closed, which keeps ShowXmasPopup from opening it again. Hiding it
// also lets a waiting VipBonusCoinsCo go on.
void MainMenuGUI::OnClickBannerCloseBtn() {
    playButtonSound();
    savedState().isXmas2022 = true;
    SaveManager::Instance->UpdateState();
    newUpdatePopup->setActive(false);
}

void MainMenuGUI::PlayerSave() {
    startRoutine(PlayerSaveCo());
}

// Sends the player's identity to the service and only logs the reply, so nothing in the saved
// state depends on the outcome.
Routine MainMenuGUI::PlayerSaveCo() {
    const SaveState& state = savedState();
    const std::string maskedId = backend::maskId(state.tPlayerID);
    platform::log("userid: " + maskedId);
    // A made-up name is the id itself.
    platform::log("playername: " + (state.tPlayerName == state.tPlayerID ? maskedId : state.tPlayerName));

    const platform::Form form{{"userid", state.tPlayerID},
                              {"playername", state.tPlayerName},
                              {"platform", backend::kPlatform},
                              {"appversion", version},
                              {"devicetoken", state.deviceToken}};
    const WebRequest reply = backend::post(engine(), "getdeviceid.php", form);
    co_await replyTo(reply);
    platform::log("device id results: " + reply->text);
}

}  // namespace skyrend
