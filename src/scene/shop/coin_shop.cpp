/*
 * Builds the coin shop: a top bar, a card with the chest and the video tile, and a close button
 * with the version beneath. CoinsGUI is added to the screen before anything else because the
 * builders store their handles in it. Faces and colours that can be restyled are enlisted with
 * Look under the keys of CoinsGUI.
 */
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "menus/main_menu_gui.h"
#include "scene/shop/golden_rays.h"
#include "scene/shop/shop_scene.h"
#include "scene/widgets/widgets.h"
#include "shop/coin_video.h"
#include "shop/coins_gui.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// The notched layout gives the bar's pieces unlike heights; their seats keep them in line.
void buildTopBar(CoinsGUI& gui) {
    Object& bar = ui::group(gui.object(), "topBar");
    gui.topBar = bar;
    // The seat's -1.5 and the button's -30.5 add up to 32 below the bar's top.
    Button& back =
        ui::button(ui::group(bar, "seat", ui::top(-146, -1.5F, 0, 0)), "home", ui::centre(0, -30.5F, 44, 40),
                   {.icon = "back"}, ui::call(gui, &CoinsGUI::onHomeButtonClick));
    Look::of(bar).enlist(CoinsGUI::kBackFace, back.image());
    gui.backButton = back.object();

    const ui::CoinCounter coins = ui::coinCounter(bar);
    gui.coinPlate = coins.plate.object();
    gui.coinImage = coins.coin.object();
    gui.specialPointsText = coins.amount;
    constexpr float kSeatLift = 13;
    Object& amount = coins.amount.object();
    // Raises the anchor by a share of the bar's height and takes the same distance off the
    // position, so nothing moves at the present height. If the bar grows, the label rises with it:
    // from 52 to 84 tall, the share of 0.25 becomes 21, less 13, so 8 higher. The bar must already
    // have a height here, as it is the divisor.
    amount.anchor.y += kSeatLift / bar.rectSize().y;
    amount.position.y -= kSeatLift;
}

void buildVideoTile(Object& card) {
    // The button has no action of its own; the CoinVideo component is added to the same object
    // below.
    Button& tile = ui::button(card, "video", ui::bottom(0, 84, 272, 88), {.face = theme::video()}, nullptr);
    Look::of(card).enlist(CoinsGUI::kTileFace, tile.image());
    Look::of(card).enlist(CoinsGUI::kVideoIconFace, ui::panel(tile.object(), "icon", ui::left(48, 2, 64, 64),
                                                              theme::picture("art/video")));
    ui::label(tile.object(), "caption", ui::inset(88, 8, 12, 12), Texts::CoinsGUIWatchVideoAdsText,
              ui::kHeading);
    // The note is a child of the card, not of the tile, so hiding or dimming the tile leaves it
    // alone. It spans 12 to 30 from the card's bottom, and the tile starts at 40.
    tile.object().add<CoinVideo>().noVideoNote =
        ui::label(card, "noVideo", ui::bottom(0, 21, 272, 18), Texts::OMCNoVideosText,
                  {.bold = true, .color = theme::kBadText})
            .object();
}

void buildCard(CoinsGUI& gui) {
    Object& card = ui::panel(gui.object(), "card", ui::centre(0, 4, 320, 400)).object();
    playOnShow(card, animations::popIn());
    // Rays and chest share the centre (0, -148); the rays are built first so that the chest lies
    // over them.
    goldenRays(card, ui::top(0, -148, 272, 272));
    ui::picture(card, "chest", ui::top(0, -148, 176, 176), "art/coins-chest");

    // Centred on the card's top edge, so half of its 48 units stand above the card.
    Image& tab = ui::panel(card, "tab", ui::top(0, 0, 184, 48), theme::plate(theme::kMultiplayer));
    Look::of(card).enlist(CoinsGUI::kTabFace, tab);
    ui::label(tab.object(), "title", ui::inset(12, 4, 12, 4), Texts::CoinsGUITitleText, ui::kTitle);
    buildVideoTile(card);
}

}  // namespace

CoinsGUI& buildCoinShop(Engine& engine) {
    Object& screen = ui::screen(engine.interface(), "CoinShop");
    auto& gui = screen.add<CoinsGUI>();
    ui::backdrop(screen, theme::page());
    buildTopBar(gui);
    buildCard(gui);

    Button& close = ui::button(screen, "close", ui::bottom(0, 64, 168, 48), {.text = Texts::closeString},
                               ui::call(gui, &CoinsGUI::onHomeButtonClick));
    Label& version =
        ui::label(screen, "version", ui::bottom(0, 16, 120, 14), MainMenuGUI::version, ui::kNote);
    Look::of(screen).enlist(CoinsGUI::kBottomButtonFace, close.image());
    Look::of(screen).enlist(CoinsGUI::kVersionColor, version);
    gui.versionText = version.object();
    return gui;
}

}  // namespace skyrend
