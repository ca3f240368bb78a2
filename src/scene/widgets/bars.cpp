/*
 * Builds small groups of widgets that several screens can share: the bar of home, play and shop,
 * the title plate and the coin counter, as well as the touch guard for screens at the end of a
 * run. The builders return references to the parts they made, so that callers can fill them in
 * later.
 */
#include "engine/ui/touch_guard.h"
#include "scene/widgets/widgets.h"

namespace skyrend::ui {

void quietAtFirst(Object& endOfRunScreen) {
    endOfRunScreen.add<TouchGuard>(kEndOfRunQuietSeconds);
}

// Play spans -84 to 84 and its neighbours start at 100 on either side, which leaves gaps of 16.
ActionBar actionBar(Object& parent, Action home, Action play, Action shop) {
    return {button(parent, "home", bottom(-132, 48, 64, 56), {.icon = "home"}, std::move(home)),
            button(parent, "play", bottom(0, 48, 168, 64), {.face = theme::primary(), .icon = "play"},
                   std::move(play)),
            button(parent, "shop", bottom(132, 48, 64, 56), {.icon = "hangar"}, std::move(shop))};
}

TitlePlate titlePlate(Object& parent, std::string text, Color color) {
    Image& plate = panel(parent, "titlePlate", top(-64, -32, 200, 40), theme::plate(color));
    return {plate, label(plate.object(), "title", inset(12, 4, 12, 4), std::move(text), kHeading)};
}

CoinCounter coinCounter(Object& parent, Action buy) {
    constexpr Place kPlate = top(108, -32, 112, 32);
    constexpr TextStyle kFigure{.bold = true, .color = Themed<Color>{kWhite, kWhite}};
    // Must be read before buy is moved into the button, as the layout below still depends on it.
    // With a plus disc the figure ends at 135, just short of the disc at 137; without one it may
    // run to 155.
    const bool buys = buy != nullptr;
    Image& plate = buys ? button(parent, "buyCoins", kPlate, {.face = theme::chip()}, std::move(buy)).image()
                        : panel(parent, "coinPlate", kPlate, theme::chip());
    if (buys) {
        const Themed<Face> disc = theme::plate(theme::kTimeAttack);
        icon(panel(plate.object(), "plus", right(-16, 0, 22, 22), disc).object(), "plus", fill(4));
    }
    Image& coin = picture(parent, "coin", top(68, -32, 24, 24), "art/coin");
    Label& amount =
        label(parent, "coins", buys ? top(108, -32, 54, 18) : top(119, -32, 72, 18), "0", kFigure);
    amount.minSize = 8;  // the largest balance has ten digits
    return {plate, coin, amount};
}

}  // namespace skyrend::ui
