/*
 * Turns the places that the scorer has worked out into row positions: a row moves when its place
 * changes, and no list is reordered.
 */
#include "online/multi_game_manager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "shop/shop_handler.h"

namespace skyrend {
namespace {

constexpr float kRowPitch = 28;
constexpr float kListTop = -25;
constexpr float kOutOfSight = 25;

}  // namespace

int MultiGameManager::planeId() const {
    return ShopHandler::instance->flownPlaneId();
}

void MultiGameManager::showRanking() {
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const int place = playerPositions[slot];
        const auto line = static_cast<float>(std::min(place, kWinningPlaces + 1));
        const bool listed = place <= kWinningPlaces || slot == kPlayerSlot;
        rows[slot].showRank(place);
        rows[slot].root->position.y = listed ? kListTop - kRowPitch * line : kOutOfSight;
    }
}

}  // namespace skyrend
