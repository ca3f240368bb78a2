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
constexpr float kXmasPopupDelay = 0.2F;

}  // namespace

void MainMenuGUI::ShowVipBonusCoins() {
    startRoutine(VipBonusCoinsCo());
}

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
    fadeDailyBonus(1);
}

void MainMenuGUI::fadeDailyBonus(float progress) const {
    dailyBonusVipCoinsText->color = blend(dailyBonusShownColor, dailyBonusRestingColor, progress);
    dailyBonusBG->object().opacity = 1 - progress * progress;
    dailyBonusBG->setActive(progress < 1);
}

Routine MainMenuGUI::ShowXmasPopup() {
    co_await seconds(kXmasPopupDelay);
    if (!savedState().isXmas2022) newUpdatePopup->setActive(true);
}

void MainMenuGUI::OnClickBannerCloseBtn() {
    playButtonSound();
    savedState().isXmas2022 = true;
    SaveManager::Instance->UpdateState();
    newUpdatePopup->setActive(false);
}

void MainMenuGUI::PlayerSave() {
    startRoutine(PlayerSaveCo());
}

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
