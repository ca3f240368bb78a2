/*
 * Lays out the hangar from top to bottom: bar, showroom, power-up card and play button. The bars
 * and the power-up card have fixed heights, and the showroom takes what is left. ShopGUI must
 * exist first, as the builders hand it the parts they make, and the showroom must come before the
 * power-up shop, which needs its row of planes.
 */
#include "engine/engine.h"
#include "flow/tall_screen.h"
#include "scene/shop/hangar_parts.h"
#include "scene/shop/shop_scene.h"
#include "shop/hangar_row.h"
#include "shop/shop_gui.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr float kTopBarHeight = 60;
constexpr float kNotchHeight = 32;
constexpr float kPlayBarHeight = 76;

// The notched layout gives the bar's pieces unlike heights; their seats keep them in line.
void buildTopBar(ShopGUI& gui) {
    Object& bar = ui::group(gui.object(), "topBar");
    Look& look = Look::of(bar);
    gui.topBar = bar;

    // Seat and button offsets add up to the same 32 below the bar's top for each piece: -2 - 30
    // here, 40 - 72 for the level badge. Change one of a pair and the other must make up for it.
    Button& home = ui::button(ui::group(bar, "seat", ui::top(-146, -2, 0, 0)), "home",
                              ui::centre(0, -30, 44, 40), {.icon = "home"}, ShopGUI::OnBackButtonClick);
    look.enlist(ShopGUI::kHomeFace, home.image());
    gui.HomeButton = home.object();

    Image& badge = ui::panel(ui::group(bar, "seat", ui::top(-12, 40, 0, 0)), "levelBadge",
                             ui::centre(0, -72, 112, 32), theme::chip());
    look.enlist(ShopGUI::kLevelFace, badge);
    gui.levelbg = badge.object();
    ui::icon(badge.object(), "flag", ui::left(18, 0, 16, 16), Themed<Color>{theme::kGold, theme::kGold});
    // The left inset of 30 clears the flag, which ends at 26.
    gui.currentLevel = ui::label(badge.object(), "level", ui::inset(30, 7, 8, 7), "", ui::kStrong);

    const ui::CoinCounter coins =
        ui::coinCounter(bar, ui::call(gui, &ShopGUI::OnCoinsShopButtonClick, "shop"));
    gui.buyCoins = coins.plate.object();
    gui.coinImage = coins.coin.object();
    gui.specialPointsText = coins.amount;
}

void buildPlayButton(Object& screen) {
    // Centred at 38, half of kPlayBarHeight, so it sits in the middle of its strip.
    Button& play = ui::button(screen, "play", ui::bottom(0, 38, 184, 56), {theme::primary()},
                              ShopGUI::onPlayButtonClick);
    ui::icon(play.object(), "play", ui::centre(-48, 2, 30, 30));
    ui::label(play.object(), "caption", ui::centre(20, 3, 88, 36), LocalizationManager::playString,
              ui::kTitle);
    Look::of(screen).enlist(ShopGUI::kPlayFace, play.image());
}

}  // namespace

ShopGUI& buildHangar(Engine& engine, const ShopHandler& shop) {
    Object& screen = ui::screen(engine.interface(), "Hangar");
    auto& gui = screen.add<ShopGUI>();
    ui::backdrop(screen, theme::page());

    buildTopBar(gui);
    // The showroom starts 60 below the top, or 92 on a notched screen. Its lower edge is 76 + 208
    // + 8 = 292 from the bottom, and the power-up card spans 76 to 284, so a gap of 8 stays
    // between them.
    const float above = kTopBarHeight + (isIPhoneX(engine) ? kNotchHeight : 0);
    HangarRow& row =
        buildShowroom(gui, shop, ui::inset(12, above, 12, kPlayBarHeight + kPowerUpShopHeight + 8));
    buildPlayButton(screen);
    buildPowerUpShop(gui, ui::bottom(0, kPlayBarHeight + kPowerUpShopHeight / 2, 336, kPowerUpShopHeight),
                     row.object());
    return gui;
}

}  // namespace skyrend
