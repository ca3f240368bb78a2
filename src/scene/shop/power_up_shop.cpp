/*
 * Builds the card of flares and three upgrade ladders, and the pop-up for too few coins. A Ware
 * describes one line, buildRow makes the parts that every line has, and buildLadder adds dots and
 * a check mark to it. The resulting labels and buttons are stored in BuyPowerUps, whose buy
 * methods the buttons call. The pop-up is shared with ShopGUI.
 */
#include "scene/shop/hangar_parts.h"
#include "shop/buy_power_ups.h"
#include "shop/shop_gui.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr float kHeaderHeight = 28;
constexpr float kRowHeight = 44;
constexpr Color kBlueDot = theme::kCareer;
constexpr Color kRedDot = theme::kSurvival;

// Lives only as long as the call that builds its row. The title is a reference, so it must name a
// string that stays alive, as the localized texts do.
struct Ware {
    int line;
    const char* name;
    const char* picture;
    const std::string& title;
    void (BuyPowerUps::*buy)() const;
    std::optional<Color> dots;  ///< of its ladder, if it has one
};

/// Dark in both looks, for the sake of its green and white captions.
Themed<Face> buyFace() {
    const Face light{.fill = rgb(0x1C3157), .radius = 12, .edge = rgb(0x0B1730), .lip = 3};
    const Face dark{.fill = rgb(0x2A3B63), .radius = 12, .edge = rgb(0x0B1222), .lip = 3};
    return {light, dark};
}

PriceRow buildRow(BuyPowerUps& shop, const Ware& ware) {
    const float y = -kHeaderHeight - (static_cast<float>(ware.line) + 0.5F) * kRowHeight;
    Look& look = Look::of(shop.object());
    Image& well = ui::panel(shop.object(), ware.name, ui::top(0, y, 324, kRowHeight - 4), theme::well());
    // Whether a ware has dots also decides its face and, below, where its amount goes.
    look.enlist(ware.dots ? ShopGUI::kUpgradeFace : ShopGUI::kFlaresFace, well);
    Object& row = well.object();
    ui::picture(row, "picture", ui::left(22, 0, 38, 38), ware.picture);
    ui::label(row, "title", ui::left(96, 8, 104, 18), ware.title, {.bold = true, .align = Align::left});

    Label& amount = ui::label(
        row, "amount", ware.dots ? ui::left(126, -9, 52, 14) : ui::left(96, -9, 104, 14), "",
        {.size = theme::kSmallSize, .bold = true, .align = Align::left, .color = theme::kMutedText});
    Object& tag = ui::group(row, "tag", ui::right(-134, 0, 76, 32));
    Label& price = ui::label(tag, "price", ui::fill(), "", {.align = Align::right, .color = theme::kText});
    look.enlist(ShopGUI::kPriceColor, price);
    Image& coin = ui::picture(tag, "coin", ui::right(-10, 0, 20, 20), "art/coin");

    Button& buy =
        ui::button(row, "buy", ui::right(-46, 0, 86, 34), {.face = buyFace()}, ui::call(shop, ware.buy));
    Label& caption = ui::label(buy.object(), "caption", ui::centre(0, 1.5F, 78, 18), "", ui::kStrong);
    return {buy, caption, amount, price, coin.object()};
}

void buildLadder(BuyPowerUps& shop, UpgradeLadder& ladder, const Ware& ware) {
    const auto dot = [](Color fill) { return Face{.fill = fill, .radius = 4}; };
    const Face filled = dot(ware.dots.value_or(kBlueDot));
    ladder.row = buildRow(shop, ware);
    // PriceRow doesn't keep the row, so it is found as the button's parent. This holds only while
    // buildRow puts the button directly into the row.
    Object& row = *ladder.row.button->object().parent();
    for (int step = 0; step < UpgradeLadder::kSteps; ++step) {
        // Dots are 8 wide and 10.5 apart. The fifth ends at 94, before the amount at 100; a sixth
        // would run into it.
        Image& empty = ui::panel(row, "dot", ui::left(48 + static_cast<float>(step) * 10.5F, -9, 8, 8),
                                 {dot(rgb(0xC3D1E4)), dot(rgb(0x34456C))});
        // The coloured dot is a child that covers the empty one completely, so a step is marked by
        // switching the child alone.
        ladder.filledDots.at(step) =
            ui::panel(empty.object(), "filled", ui::fill(), {filled, filled}).object();
    }
    // Has the same centre as the buy button and so takes its spot once the ladder is complete.
    ladder.completeMark = ui::icon(row, "check", ui::right(-46, 0, 22, 22), theme::kGoodText).object();
}

void buildPopup(ShopGUI& gui, BuyPowerUps& shop) {
    // Hung on the hangar's own object and not on the card, so that it can lie over the whole
    // screen.
    const ui::CoinsPopup popup =
        ui::coinsPopup(gui.object(), "coinsPopup", ui::call(shop, &BuyPowerUps::ClosePopupPanel),
                       ui::call(gui, &ShopGUI::OnCoinsShopButtonClickPopup, "shop"), ui::Video::offered);
    Look::of(gui.object()).enlist(ShopGUI::kPopupFace, popup.card);
    popup.title.text = Texts::ShopPopupNotEnoughCoinsText;
    popup.body.text = Texts::ShopWarningMsgText;
    ui::captionOf(popup.ok).text = Texts::ShopPopupOKButtonText;
    // The video button may be dereferenced because the pop-up was asked for with Video::offered.
    ui::captionOf(*popup.video).text = Texts::watchForFreeCoinsString;
    // Both components hold the same pop-up, so either can open or close it.
    gui.popupPanel = shop.popupPanel = popup.root;
}

}  // namespace

void buildPowerUpShop(ShopGUI& gui, ui::Place place, Object& planeRow) {
    Object& card = ui::panel(gui.object(), "powerUps", place).object();
    auto& shop = card.add<BuyPowerUps>();
    shop.shopItemContainer = planeRow;
    ui::label(card, "header", ui::top(0, -16, 300, 18), Texts::ShopPowerUpHeaderText, ui::kStrong);

    int line = 0;
    shop.flare = buildRow(
        shop, {line++, "flares", "field/pickup-flares", Texts::ShopFlaresText, &BuyPowerUps::buyFlares});
    buildLadder(
        shop, shop.shield,
        {line++, "shield", "field/pickup-shield", Texts::ShopShieldText, &BuyPowerUps::buyShield, kBlueDot});
    buildLadder(
        shop, shop.booster,
        {line++, "booster", "field/pickup-booster", Texts::ShopBoostText, &BuyPowerUps::buyBooster, kRedDot});
    buildLadder(shop, shop.ammo,
                {line, "ammo", "field/pickup-guns", Texts::ShopAmmoText, &BuyPowerUps::buyAmmo, kRedDot});
    buildPopup(gui, shop);
}

}  // namespace skyrend
