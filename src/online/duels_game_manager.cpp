/*
 * Tells the shared scoring which plane flies the duel, be it owned or loaned.
 */
#include "online/duels_game_manager.h"

#include "online/duels_pregame.h"
#include "shop/shop_item.h"

namespace skyrend {

int DuelsGameManager::planeId() const {
    return DuelsPregame::instance->useItem->properties().planeId;
}

}  // namespace skyrend
