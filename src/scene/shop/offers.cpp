/*
 * Builds the three timed offers of the main menu: happy hours and two trial planes. buildPanel
 * makes the pop-up they have in common and returns its changeable parts, which the callers store
 * in the offer's component. The components then show, hide and fill those parts. Each plane offer
 * must have its trial item before its panel or button is built, since both draw that plane at
 * once.
 */
#include "engine/engine.h"
#include "menus/main_menu_gui.h"
#include "scene/shop/golden_rays.h"
#include "scene/shop/shop_scene.h"
#include "scene/widgets/plane_icon_widget.h"
#include "scene/widgets/widgets.h"
#include "shop/diwali_trail.h"
#include "shop/shop_handler.h"
#include "shop/special_offer.h"
#include "shop/us_jet_free_trial.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr ui::Place kPicture = ui::top(0, -122, 128, 128);
constexpr ui::Place kAction = ui::bottom(0, 56, 264, 52);
constexpr ui::TextStyle kTiny{.size = theme::kSmallSize, .bold = true};

/// What the three panels share: a pitch, when the offer ends, and the video that pays it.
struct OfferPanel {
    Object& root;
    Object& card;
    Label& deadlineHeading;
    Label& deadline;
    Object& video;
};

struct OfferTexts {
    std::string title, pitch, deadlineHeading, action;
};

OfferPanel buildPanel(Object& menu, std::string name, const OfferTexts& texts, ui::Action watch,
                      ui::Action close) {
    const ui::Popup popup = ui::popup(menu, std::move(name), {304, 400}, texts.title);
    Object& card = popup.card.object();
    // Leaves room for the close button, whose left edge is at 124 - 18 = 106, while a centred
    // title of 200 ends at 100.
    popup.title.object().size.x = 200;
    goldenRays(card, ui::top(0, -122, 200, 200));
    ui::button(card, "close", ui::top(124, -30, 36, 36), {.icon = "close"}, std::move(close));
    ui::label(card, "pitch", ui::top(0, -214, 264, 48), texts.pitch, ui::kHeading);

    Object& well = ui::panel(card, "deadline", ui::bottom(0, 124, 264, 56), theme::well()).object();
    Label& heading = ui::label(well, "heading", ui::centre(0, 14, 240, 14), texts.deadlineHeading, ui::kNote);
    Label& deadline = ui::label(well, "timeLeft", ui::centre(0, -7, 240, 24), "",
                                {.size = theme::kHeadingSize, .bold = true, .color = theme::kAccentText});

    // Button and note share a group, so one switch on `video` hides the whole offer of a video.
    Object& video = ui::group(card, "videoOffer");
    ui::button(video, "video", kAction, {theme::video(), "video", texts.action}, std::move(watch));
    ui::label(video, "note", ui::bottom(0, 17, 264, 14), Texts::afterShortVideoString, ui::kNote);
    return {popup.root, card, heading, deadline, video};
}

Label& buildPlanePanel(PlaneOffer& offer, Object& menu, std::string name, const OfferTexts& texts) {
    const OfferPanel panel =
        buildPanel(menu, std::move(name), texts, ui::call(offer, &PlaneOffer::OnClickWatchAd),
                   ui::call(offer, &PlaneOffer::OnClickCancle));
    // Dereferenced at once, so trialShopItem must be set, and set to an item that exists, before
    // this call.
    ui::planeIcon(panel.card, "plane", kPicture).show(*offer.trialShopItem);
    // Lies in the same place as the video button and starts hidden. The offer gets handles on
    // both, so that one can give way to the other.
    Button& use =
        ui::button(panel.card, "select", kAction, {theme::primary(), "play", Texts::selectThisPlaneString},
                   ui::call(offer, &PlaneOffer::OnClickUsePlane));
    use.setActive(false);
    offer.menuUI = menu;
    offer.trialPanel = panel.root;
    offer.videoOffer = panel.video;
    offer.useButton = use.object();
    // The deadline is left to the caller, because one offer counts down in it and the other shows
    // a fixed day.
    return panel.deadline;
}

void buildHappyHours(SpecialOffer& offer, MainMenuGUI& menu) {
    // The holder belongs to the menu and must be there before the offers are built. The button
    // starts hidden, and SpecialOffer holds the handle that can show it.
    Button& button =
        ui::button(*menu.happyHoursHolder, "happyHours", ui::centre(0, -2, 128, 36), {.face = theme::chip()},
                   ui::call(offer, &SpecialOffer::OnClickHappyHoursBanner, true));
    Look::of(menu.object()).enlist(MainMenuGUI::kLevelFace, button.image());
    button.setActive(false);
    offer.happyHoursGO = button.object();
    ui::picture(button.object(), "picture", ui::left(19, 0, 32, 32), "art/happy-hours");
    offer.hhCaption =
        ui::label(button.object(), "caption", ui::right(-50, 8, 86, 14), Texts::getHHString, kTiny);
    offer.hhCaption->minSize = 8;
    offer.hhTimerText = ui::label(button.object(), "timer", ui::right(-50, -7, 86, 14), "", kTiny);

    // One method serves both ways: the menu button calls OnClickHappyHoursBanner with true, the
    // panel's close button with false.
    const OfferPanel panel = buildPanel(
        menu.object(), "happyHoursPanel",
        {Texts::happyHoursString, Texts::happyHoursInfoString + "\n" + Texts::happyHoursInfo1String,
         Texts::offerEndsInString, Texts::startHHString},
        SpecialOffer::OnClickWatchAd, ui::call(offer, &SpecialOffer::OnClickHappyHoursBanner, false));
    ui::picture(panel.card, "picture", kPicture, "art/happy-hours");
    // A plain plate with a caption and no action, although it is stored as startHHButton. It has
    // the same place as the video button, and SpecialOffer holds a handle on each.
    Object& started = ui::panel(panel.card, "started", kAction, theme::plate(theme::kTimeAttack)).object();
    ui::label(started, "caption", ui::fill(4), Texts::startHHMsgString, ui::kHeading);
    offer.happyHoursBanner = panel.root;
    offer.validText = panel.deadline;
    offer.endsInText = panel.deadlineHeading;
    offer.watchVideoBtn = panel.video;
    offer.startHHButton = started;
}

void buildJetButton(USJetFreeTrial& offer, Object& holder) {
    // An empty style, as the plane's icon and the labels make up the button's look.
    Button& button = ui::button(holder, "jetOffer", ui::centre(-4, -20, 72, 108), {},
                                ui::call(offer, &USJetFreeTrial::OnClickUSJetTrialPlane));
    Object& face = button.object();
    face.setActive(false);
    offer.trialPlaneGo = face;
    // The word for "free" is filled into the translated sentence, so each language can put it
    // where its grammar wants it.
    ui::label(face, "pitch", ui::top(0, -18, 66, 26), fillIn(Texts::tryNowForString, {Texts::freeString}),
              kTiny)
        .minSize = 7;
    ui::planeIcon(face, "plane", ui::top(0, -52, 44, 44)).show(*offer.trialShopItem);
    ui::label(face, "ends", ui::bottom(0, 28, 66, 11), Texts::offerEndsString, ui::kNote).minSize = 7;
    offer.MenuTimerText = ui::label(face, "timer", ui::bottom(0, 15, 66, 14), "", kTiny);
}

}  // namespace

// The components stand apart from the menu, so that their time runs out whichever screen is open.
void buildOffers(MainMenuGUI& menu, const ShopHandler& shop) {
    Object& keeper = menu.object().engine().world().addChild("Offers");
    buildHappyHours(keeper.add<SpecialOffer>(), menu);

    auto& jet = keeper.add<USJetFreeTrial>();
    // Takes the first item as the plane to fall back on, so the shop's list must not be empty.
    jet.defaultItem = shop.shopItems.front();
    // Looked up by name, so this must match the item's name in the shop's list. It comes before
    // the button and panel, which both dereference it.
    jet.trialShopItem = shop.itemNamed("USA Jet");
    buildJetButton(jet, *menu.jetOfferHolder);
    jet.panelTimerText = buildPlanePanel(jet, menu.object(), "jetPanel",
                                         {Texts::fourthOfJulyString, Texts::tryThisPlaneFor24HrsString,
                                          Texts::ValidFor, Texts::StartFreeTrialString});

    auto& festival = keeper.add<DiwaliTrail>();
    festival.trialShopItem = shop.itemNamed("Rocket");
    Label& lastDay = buildPlanePanel(
        festival, menu.object(), "festivalPanel",
        {Texts::happyDiwali, Texts::tryThisPlane, Texts::offerEndsOn, Texts::StartFreeTrialString});
    // This offer's heading announces a date, so its text is set once here and no label is handed
    // over for a countdown.
    lastDay.text = DiwaliTrail::kLastDay;
}

}  // namespace skyrend
