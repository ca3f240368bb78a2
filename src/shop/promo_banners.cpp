/*
 * Shows one online-mode banner at a time beside the fixed one at index 0, starting from a random
 * draw and then turning in order. The draw, the turning and the press check share `i`, the banner
 * now on view. Both click paths end in the main menu's play click, after setting the Christmas
 * flags or choosing a carousel page.
 */
#include "shop/promo_banners.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "flow/mode_selector.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "menus/main_menu_gui.h"
#include "shop/snap_scroll.h"

namespace skyrend {

void PromoBanners::OnClickHalloween() const {
    playButtonSound();
    ModeSelector::instance->xmas = true;
    savedState().isXmas2022 = true;
    MainMenuGUI::instance->newUpdatePopup->setActive(false);
    MainMenuGUI::instance->OnPlayButtonClick();
}

void PromoBanners::onShow() {
    SetBanner();
    startRoutine(TurnBanners());
}

void PromoBanners::SetBanner() {
    showBanner(engine().decorRandom().integer(1, static_cast<int>(banners.size())));
}

void PromoBanners::showBanner(int index) {
    i = index;
    for (int other = 1; other < static_cast<int>(banners.size()); ++other)
        banners[other]->setActive(other == i);
}

Routine PromoBanners::TurnBanners() {
    const int modes = static_cast<int>(banners.size()) - 1;
    if (modes < 2) co_return;
    for (;;) {
        co_await seconds(kSecondsPerBanner);
        while (isHeld()) co_await nextFrame();
        // Index 0 takes no turn: with five banners `modes` is 4, so 2 leads to 3, and 4 wraps to
        // 1.
        showBanner(i % modes + 1);
    }
}

bool PromoBanners::isHeld() const {
    const auto* button = banners.at(i)->get<Button>();
    return button && button->isPressed();
}

void PromoBanners::enter(GameMode mode) const {
    // The enum value doubles as the page number, so the carousel's pages must follow the order of
    // GameMode.
    snapScroll->LerpToPage(static_cast<int>(mode));
    MainMenuGUI::instance->OnPlayButtonClick();
}

}  // namespace skyrend
