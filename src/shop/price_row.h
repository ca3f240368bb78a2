#pragma once

#include <string>

#include "engine/core/object.h"

namespace skyrend {

class Button;
class Label;

/// One line of the power-up shop: how much there is of the thing, what more of it costs, and its button.
struct PriceRow {
    Handle<Button> button;
    Handle<Label> caption;  ///< on the button
    Handle<Label> amount;
    Handle<Label> price;  ///< or the level that unlocks the purchase
    Handle<Object> coin;

    void showLocked(int level) const;
    void showOffer(const std::string& action, int cost) const;
    void showSoldOut() const;
};

}  // namespace skyrend
