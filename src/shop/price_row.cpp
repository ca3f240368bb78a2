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

void writePrice(const PriceRow& row, std::string text, bool inCoins) {
    row.coin->setActive(inCoins);
    Label& price = *row.price;
    price.text = std::move(text);
    price.size = inCoins ? kFigureSize : kNoteSize;
    price.bold = inCoins;
    price.object().size.x = inCoins ? -kRoomForCoin : 0;
    price.object().position.x = price.object().size.x / 2;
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
