/*
 * Assembles the play field from the templates and the tuning in the data files. Missiles, coins
 * and pick-ups each get a spawner on one shared object, beside the SpawnerManager that holds
 * handles to them. Explosions and sparkles go to an ExplosionSpawner. The edge icons are built
 * separately, as they belong to the interface and not to the world.
 */
#include "scene/field/field_scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "playfield/explosion_spawner.h"
#include "playfield/follow_icons.h"
#include "playfield/item_destroyer.h"
#include "playfield/sketch_lines.h"
#include "playfield/spawner_manager.h"
#include "scene/field/field_templates.h"

namespace skyrend {
namespace {

using Spawned = SpawnInPlaneRadius::ObjectTypeSpawn;

/// A spawner without an interval spawns only on request.
SpawnInPlaneRadius& addSpawner(Object& spawners, Spawned type, DataNode tuning) {
    // Radius and delay are checked against their ranges here. The interval is read only if the
    // tuning has one; without it, spawnWhenTaken is set and secondsToSpawn keeps its default.
    auto& spawner = spawners.add<SpawnInPlaneRadius>(type);
    spawner.spawnRadius = tuning["radius"].number(1, 100);
    spawner.spawnSecondsOffset = tuning["delay"].number(0, 60);
    spawner.spawnWhenTaken = !tuning.has("interval");
    spawner.spawnAtStart = false;  // a run opens with a moment of empty sky
    if (!spawner.spawnWhenTaken) spawner.secondsToSpawn = tuning["interval"].number(0.1F, 600);
    return spawner;
}

void buildSpawners(Engine& engine) {
    const DataNode field = engine.data("field");
    const DataNode tuning = field["spawners"];
    Object& spawners = engine.world().addChild("Spawners");
    auto& manager = spawners.add<SpawnerManager>();

    SpawnInPlaneRadius& missiles = addSpawner(spawners, Spawned::missiles, tuning["missiles"]);
    // Checked before any template is made, so that there is at least one kind of missile for each
    // rung.
    if (field["missiles"].size() < MissileLadder::kRungs)
        field["missiles"].fail("expected six kinds or more");
    // The order of the kinds in the data is the order of the templates, so moving an entry changes
    // its index.
    for (const DataNode kind : field["missiles"].items()) missiles.missiles.push_back(missileTemplate(kind));
    missiles.xmasMissile = batTemplate(field["bat"]);
    missiles.ladders = MissileLadders{engine.data("ladders")};
    manager.missilespawner = missiles;

    manager.coinspawner = addSpawner(spawners, Spawned::points, tuning["coins"]);
    manager.coinspawner->points = {coinTemplate()};

    manager.bonusspawner = addSpawner(spawners, Spawned::bonus, tuning["pickUps"]);
    // The ordinary and the Christmas sets are both loaded into the one spawner.
    manager.bonusspawner->bonus = pickUpTemplates();
    manager.bonusspawner->xmasBonus = christmasPickUpTemplates();
}

void buildExplosions(Engine& engine) {
    auto& explosions = engine.world().addChild("Explosions").add<ExplosionSpawner>();
    explosions.explosionEffect = explosionTemplate();
    explosions.batExplode = batExplosionTemplate();
    explosions.coinSparkle = sparkleTemplate(rgb(0xFFD23F));
    explosions.powerSparkle = sparkleTemplate(rgb(0x8FE0FF));
}

}  // namespace

void buildEdgeIcons(Engine& engine) {
    // The margin is a number of pixels, so on a very fine screen the icons shrink to stay whole.
    const float margin =
        FollowIcons::clampToScreen({}, engine.screenSize()).x / engine.pixelsPerInterfaceUnit();
    // An icon centred on the margin can reach out by the margin at most before the screen cuts it.
    // With a margin of 40 pixels and 2 pixels to a unit, that is 20 units, so the icon may be 40
    // wide.
    const Vec2 size{std::min(FollowIcons::kIconSize, 2 * margin)};

    Object& root = engine.interface().addChild("EdgeIcons");
    const auto icon = [&](const char* name, const char* picture) -> Sprite& {
        auto& sprite = root.addChild(name).add<Sprite>(picture, size);
        // Icons start hidden, with nothing to point at yet.
        sprite.setEnabled(false);
        return sprite;
    };
    auto& icons = root.add<FollowIcons>();
    icons.bonusIcon = icon("pickUp", "field/edge-pickup");
    icons.pointIcon = icon("coin", "field/edge-coin");
    for (int i = 0; i < FollowIcons::kMissileIcons; ++i) {
        // These all bear the same name, so they are told apart by their place in the list.
        icons.missileIcon.emplace_back(icon("missile", "field/edge-missile"));
    }
}

void buildPlayField(Engine& engine) {
    engine.world().addChild("ItemDestroyer").add<ItemDestroyer>();
    engine.world().addChild("SketchLines").add<SketchLinesContainer>();
    buildSpawners(engine);
    buildExplosions(engine);
}

}  // namespace skyrend
