/*
 * Adds the bonus message, the news and two notices as children of the main menu's object, and
 * leaves handles to their parts in MainMenuGUI fields. Button presses go back to that menu's
 * methods, save for one that goes to the promo banners, so both objects must exist before
 * buildMenuMessages runs. Wording that is empty here, such as the bonus text, has to be set later
 * through those handles.
 */
#include "engine/effects/animator.h"
#include "menus/main_menu_gui.h"
#include "scene/menu/main_menu.h"
#include "scene/widgets/widgets.h"
#include "shop/promo_banners.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = MainMenuGUI;
using Texts = LocalizationManager;

void buildDailyBonus(Gui& gui) {
    gui.dailyBonusBG = ui::panel(gui.object(), "dailyBonus", ui::centre(-10, 78, 212, 48), theme::chip());
    Object& message = gui.dailyBonusBG->object();
    // Off from the start, so the menu opens without the message until something activates it.
    message.setActive(false);
    playOnShow(message, animations::popIn());
    // The picture is 44 wide and centred 30 from the left edge, so it covers 8 to 52; the words
    // start at 54, clear of it.
    ui::picture(message, "picture", ui::left(30, 2, 44, 44), "art/coins-small");
    gui.dailyBonusVipCoinsText = ui::label(message, "message", ui::inset(54, 4, 14, 4), "", ui::kStrong);
    gui.dailyBonusShownColor = theme::kGold;
    // White at zero opacity, so anything in the resting colour is invisible.
    gui.dailyBonusRestingColor = rgb(0xFFFFFF, 0);
}

void buildLockedModePopup(Gui& gui) {
    const ui::MessagePopup popup =
        ui::messagePopup(gui.object(), "lockedMode", "art/lock", ui::call(gui, &Gui::ClosePopupPanel));
    gui.popupPanel = popup.root;
    gui.popupPanelTitleText = popup.title;
    gui.popupPanelBodyText = popup.body;
    gui.okayText = ui::captionOf(popup.ok);
    // The card and body join the pop-up's own look, not the look of the whole menu.
    Look::of(popup.root).enlist(Gui::kPopupFace, popup.card);
    Look::of(popup.root).enlist(Gui::kPopupBodyColor, popup.body);
}

/// The notice of the store names a place on the disk below its words, which takes two lines more.
constexpr float kStoreNoticeHeight = ui::kMessageHeight + 40;

void buildStoreNotice(Gui& gui) {
    const ui::MessagePopup popup = ui::messagePopup(gui.object(), "storeNotice", "art/error",
                                                    ui::call(gui, &Gui::CloseStorePopup), kStoreNoticeHeight);
    gui.storePopup = popup.root;
    gui.storePopupTitleText = popup.title;
    gui.storePopupBodyText = popup.body;
}

void buildChristmasNews(Gui& gui, PromoBanners& banners) {
    const ui::Popup popup =
        ui::popup(gui.object(), "christmasNews", {304, 368}, Texts::menuChristmasNewsTitle);
    Object& card = popup.card.object();
    popup.title.object().position.y = -52;
    ui::picture(card, "garland", ui::top(0, -10, 316, 36), "art/xmas-garland");
    ui::picture(card, "picture", ui::top(0, -142, 136, 136), "art/mode-christmas");
    ui::label(card, "body", ui::top(0, -252, 264, 72), Texts::menuChristmasNewsBody, {.color = theme::kText});
    // This button covers -132 to -28 from the card's middle and the next one -20 to 132, which
    // leaves a gap of 8 and margins of 20 on a card 304 wide.
    ui::button(card, "close", ui::bottom(-80, 44, 104, 48), {.text = Texts::closeString},
               ui::call(gui, &Gui::OnClickBannerCloseBtn));
    ui::button(card, "fly", ui::bottom(56, 44, 152, 48),
               {.face = theme::primary(), .text = Texts::playString},
               ui::call(banners, &PromoBanners::OnClickHalloween));
    gui.newUpdatePopup = popup.root;
}

}  // namespace

void buildMenuMessages(MainMenuGUI& menu, PromoBanners& banners) {
    buildDailyBonus(menu);
    buildChristmasNews(menu, banners);
    buildLockedModePopup(menu);
    buildStoreNotice(menu);
}

}  // namespace skyrend
