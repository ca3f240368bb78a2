// The pop-ups that stop a run of the career or events.

#include "engine/ui/stack.h"
#include "scene/display/display_parts.h"
#include "text/localization_manager.h"

namespace skyrend::display {
namespace {

using namespace ui;
using Texts = LocalizationManager;

// Reaches the price label by way of InGameGUI::extraFlaresCost, which buildExtraFlaresOffer sets
// first.
constexpr int kExtraFlaresCost = 100;
constexpr TextStyle kMessage{.size = theme::kHeadingSize, .bold = true, .color = theme::kText};

// Closing this pop-up calls OnClickClosePopup, not the OnClickContinue that closes the flares
// offer, so the two can be dismissed separately.
void buildNoCoinsPopup(InGameGUI& gui) {
    const CoinsPopup made = coinsPopup(gui.object(), "noCoins", call(gui, &InGameGUI::OnClickClosePopup),
                                       call(gui, &InGameGUI::OnClickBuyCoins, "ingame"), Video::offered);
    gui.noCoinsPopupPanel = made.root;
    Look& look = Look::of(made.root);
    look.enlist(InGameGUI::kNoCoinsFace, made.card);
    look.enlist(InGameGUI::kNoCoinsColor, made.body);
}

// Needs gui.extraFlaresCost to be set already. The price is turned into text once, here, so a
// later change of the field does not reach the label.
Object& buildPriceBar(InGameGUI& gui, Object& card) {
    Object& bar = panel(card, "bar", top(0, -188, 264, 64), theme::well()).object();
    picture(bar, "coin", left(30, 0, 28, 28), "art/coin");
    label(bar, "price", left(86, 0, 72, 32), std::to_string(gui.extraFlaresCost),
          {.size = theme::kTitleSize, .bold = true, .align = Align::left});
    button(bar, "buy", right(-68, 0, 120, 48),
           {.face = theme::primary(), .text = Texts::ShopFlaresBuyTextString},
           call(gui, &InGameGUI::BuyFlares));
    return bar;
}

}  // namespace

// Title and body start without words. They are filled in through the handles kept in gui, as are
// the caption of the main button and the visibility of the back button.
void buildCompletionPanel(InGameGUI& gui) {
    const Popup made = popup(gui.object(), "completion", {312, 336}, {});
    Object& card = made.card.object();
    gui.levelUpOrContinueGo = made.root;
    gui.objCompletedText = made.title;
    picture(card, "picture", top(0, -112, 112, 112), "art/level-up");
    gui.doYouWantToContinueText =
        label(card, "body", top(0, -208, 280, 72), {}, {.color = theme::kMutedText});

    // An event has no way back, which leaves the main button in the middle.
    Object& buttons = group(card, "buttons", bottom(0, 48, 0, 56));
    // Both buttons with their gap take 64 + 12 + 196 = 272 of the card's 312, which leaves 20 on
    // either side. The stack places them, so their own x of 0 does not put one over the other.
    buttons.add<Stack>(Axis::horizontal, 12);
    const Button& back = button(buttons, "playOn", centre(0, 0, 64, 56), {.icon = "back"},
                                call(gui, &InGameGUI::OnClickContinue));
    gui.levelUpBackBtn = back.object();
    // Only the caption is kept, since the button's wording can change while its handler stays
    // OnClickLevelUp.
    gui.levelUpText = captionOf(button(buttons, "levelUp", centre(0, 0, 196, 56),
                                       {.face = theme::primary(), .text = Texts::LevelUpString},
                                       call(gui, &InGameGUI::OnClickLevelUp)));

    Look& look = Look::of(card);
    look.enlist(InGameGUI::kCompletionFace, made.card);
    look.enlist(InGameGUI::kBackFace, back.image());
}

void buildExtraFlaresOffer(InGameGUI& gui) {
    // Must come before buildPriceBar, which prints this field.
    gui.extraFlaresCost = kExtraFlaresCost;
    const Popup made = popup(gui.object(), "flaresOffer", {304, 304}, Texts::extraFlaresHeaderString);
    Object& card = made.card.object();
    gui.extraFlaresPanel = made.root;
    gui.headerText = made.title;
    picture(card, "picture", top(0, -100, 88, 88), "field/pickup-flares");
    gui.extraFlaresBar = buildPriceBar(gui, card);
    // Takes the very rectangle of the price bar, 264 by 64 at -188. Only one of the two can be
    // shown at a time, or the message would cover the price.
    gui.alreadyUsedText =
        label(card, "alreadyUsed", top(0, -188, 264, 64), Texts::alreadyUsedString, kMessage);
    // Shares its handler with the back button of the completion panel, so a change to
    // OnClickContinue affects both pop-ups.
    button(card, "close", bottom(0, 44, 160, 48), {.text = Texts::closeString},
           call(gui, &InGameGUI::OnClickContinue));
    buildNoCoinsPopup(gui);
}

}  // namespace skyrend::display
