/*
 * Builds the pop-ups on a common base. popup() makes a hidden root with a scrim, a card and a
 * title; messagePopup and coinsPopup put a picture, a message and buttons on that card. The parts
 * are placed from the card's top or bottom edge, so the card's height must leave room for both
 * groups. Showing the root plays the fade and the card's pop.
 */
#include "engine/effects/animator.h"
#include "scene/widgets/widgets.h"
#include "shop/coin_video.h"
#include "text/localization_manager.h"

namespace skyrend::ui {
namespace {

constexpr float kCardWidth = 304;
// Leaves 20 units free at each side of the card.
constexpr float kInnerWidth = 264;

Image& illustration(Object& card, std::string pictureName) {
    // Spans 56 to 144 below the card's top, which ends 4 above the message at kBodyTop.
    return picture(card, "picture", top(0, -100, 88, 88), std::move(pictureName));
}

/// A message starts under the picture and ends a margin above the card's button.
constexpr float kBodyTop = 148;
constexpr float kMargin = 16;
constexpr float kButtonTop = 68;

// A place is given by its centre, hence the half height: a message 60 high is centred 178 below
// the top and runs from 148 to 208.
Label& messageOn(Object& card, std::string message, float height = kMessageHeight) {
    return label(card, "body", top(0, -kBodyTop - height / 2, kInnerWidth, height), std::move(message),
                 {.color = theme::kText});
}

}  // namespace

Popup popup(Object& parent, std::string name, Vec2 size, std::string title) {
    Object& root = group(parent, std::move(name));
    root.setActive(false);
    playOnShow(root, animations::fadeIn());
    // Added before the card so that it lies beneath it, and it takes the touches that miss the
    // card.
    backdrop(root, theme::scrim());

    Image& card = panel(root, "card", centre(0, 0, size.x, size.y));
    playOnShow(card.object(), animations::popIn());
    return {root, card,
            label(card.object(), "title", top(0, -32, size.x - 32, 40), std::move(title),
                  {.size = theme::kHeadingSize, .bold = true, .color = theme::kText})};
}

MessagePopup messagePopup(Object& parent, std::string name, std::string picture, Action ok,
                          float messageHeight) {
    // The button is 48 high and centred 44 above the bottom, so its upper edge is at kButtonTop,
    // 68. A message 60 high gives 148 + 60 + 16 + 68 = 292.
    const float height = kBodyTop + messageHeight + kMargin + kButtonTop;
    const Popup made = popup(parent, std::move(name), {kCardWidth, height}, {});
    Object& card = made.card.object();
    return {made.root,
            made.card,
            made.title,
            illustration(card, std::move(picture)),
            messageOn(card, {}, messageHeight),
            button(card, "ok", bottom(0, 44, 160, 48),
                   {.face = theme::primary(), .text = LocalizationManager::PopupOkString}, std::move(ok))};
}

CoinsPopup coinsPopup(Object& parent, std::string name, Action ok, Action buy, Video video) {
    using Texts = LocalizationManager;
    const bool hasVideo = video == Video::offered;
    const Popup made =
        popup(parent, std::move(name), {kCardWidth, hasVideo ? 352 : 296}, Texts::insufficientCoinsString);
    Object& card = made.card.object();
    Image& coins = illustration(card, "art/coins-small");
    Label& body = messageOn(card, Texts::notEnoughCoinsInfo);

    // Stays null when no video is offered, so users of the result must check it.
    Button* videoButton = nullptr;
    if (hasVideo) {
        // Gets no action here; the CoinVideo added to the same object goes with the button.
        videoButton = &button(card, "video", bottom(0, 100, kInnerWidth, 48),
                              {theme::video(), "video", Texts::watchVideoString}, nullptr);
        videoButton->object().add<CoinVideo>();
    }
    // Ok spans -132 to -28 and buy -20 to 132, which together fill the inner width with a gap of
    // 8.
    Button& okButton =
        button(card, "ok", bottom(-80, 44, 104, 48), {.text = Texts::PopupOkString}, std::move(ok));
    // It leads to the coin screen, so it offers coins, not what the player lacked them for.
    Button& buyButton = button(card, "buy", bottom(56, 44, 152, 48),
                               {theme::primary(), "plus", Texts::ShopPopupBuyButtonText}, std::move(buy));
    oneCaptionSize({&okButton, &buyButton});
    return {{made.root, made.card, made.title, coins, body, okButton}, buyButton, videoButton};
}

}  // namespace skyrend::ui
