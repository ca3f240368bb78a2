/*
 * Destroys the spawned objects behind the sprites in the icon lists, then has the player manager
 * remove flares and bullets.
 */
#include "playfield/item_destroyer.h"

#include "engine/engine.h"
#include "flow/player_manager.h"
#include "playfield/follow_icons.h"

namespace skyrend {
namespace {

// Climbs to the ancestor directly below the world, so the sprite must lie beneath it.
Object& spawnedObjectOf(const Sprite& sprite) {
    Object* item = &sprite.object();
    while (item->parent() != &sprite.engine().world()) item = item->parent();
    return *item;
}

}  // namespace

void ItemDestroyer::ClearAllItems() {
    FollowIcons& icons = *FollowIcons::instance;
    for (auto* list : {&icons.SpawnedMissile, &icons.SpawnedBat, &icons.SpawnedBonus, &icons.SpawnedPoint}) {
        // The list is emptied first, so changes made to it during destruction cannot disturb this
        // loop.
        for (const auto& sprite : std::exchange(*list, {})) {
            if (sprite) spawnedObjectOf(*sprite).destroy();
        }
    }
    PlayerManager::instance->destroyFlares();
    PlayerManager::instance->destroyBullets();
}

}  // namespace skyrend
