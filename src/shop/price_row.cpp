#include "shop/price_row.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr Color kUsable = rgb(0x6DD44E);
constexpr float kFigureSize = 16;
constexpr float kNoteSize = 11;
constexpr float kRoomForCoin = 24;
/// A level to unlock at is words, not a figure: it may reach into the room beside the tag, so that a level of
/// two figures stays on one line with its words.
constexpr float kRoomForNote = 14;

void writePrice(const PriceRow& row, std::string text, bool inCoins) {
    row.coin->setActive(inCoins);
    Label& price = *row.price;
    price.text = std::move(text);
    price.size = inCoins ? kFigureSize : kNoteSize;
    price.bold = inCoins;
    // A price gives up room on the right to its coin; a note takes room on the left.
    const float widening = inCoins ? -kRoomForCoin : kRoomForNote;
    price.object().size.x = widening;
    price.object().position.x = inCoins ? widening / 2 : -widening / 2;
}

}  // namespace

void PriceRow::showLocked(int level) const {
    button->interactable = false;
    caption->text = LocalizationManager::ShopRightLockedString;
    caption->color = kWhite;
    writePrice(*this, fillIn(LocalizationManager::ShopTopGreyUnlockTextString, {std::to_string(level)}),
               false);
}

void PriceRow::showOffer(const std::string& action, int cost) const {
    button->interactable = true;
    caption->text = action;
    caption->color = kUsable;
    writePrice(*this, std::to_string(cost), true);
}

void PriceRow::showSoldOut() const {
    button->interactable = false;
    writePrice(*this, "", false);
}

}  // namespace skyrend
