/*
 * Keeps views in the order of adding and closes at most one per call: the last added of those now
 * shown.
 */
#include "flow/top_layer.h"

#include <algorithm>

namespace skyrend {

void TopLayer::add(Object& view, std::function<void()> close) {
    views_.push_back({view, std::move(close)});
}

bool TopLayer::closeTopmost() const {
    const auto isOpen = [](const View& view) { return view.root->isShown(); };
    const auto topmost = std::find_if(views_.rbegin(), views_.rend(), isOpen);
    if (topmost == views_.rend()) return false;
    topmost->close();
    return true;
}

}  // namespace skyrend
