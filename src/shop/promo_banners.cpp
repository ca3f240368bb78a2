#include "shop/promo_banners.h"

#include "engine/engine.h"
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

void PromoBanners::SetBanner() const {
    const int count = static_cast<int>(banners.size());
    const int drawn = engine().decorRandom().integer(1, count);
    for (int i = 1; i < count; ++i) banners[i]->setActive(i == drawn);
}

void PromoBanners::enter(GameMode mode) const {
    snapScroll->LerpToPage(static_cast<int>(mode));
    MainMenuGUI::instance->OnPlayButtonClick();
}

}  // namespace skyrend
