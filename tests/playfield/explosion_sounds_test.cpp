/*
 * Stages explosions and compares the sounds that the game's audio reports as heard with the
 * expected kinds. The helpers missilesMeet and planeIsHit arrange one event each and run the game
 * until it is over, so several tests can share them. Since heard() gathers everything from the
 * start of a game, each case builds a game of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/plane.h"
#include "flow/player_manager.h"
#include "flow/sounds_manager.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/matches.h"
#include "playfield/spawner_manager.h"

namespace skyrend::lab {
namespace {

/// The explosions heard so far, by kind: the take's number is left off, and the order too.
std::vector<std::string> explosionsHeard(const GameDriver& game) {
    std::vector<std::string> kinds;
    for (const std::string& name : game.audio().heard()) {
        if (name.find("explosion") != std::string::npos || name.starts_with("missiles_meeting")) {
            // Cuts at the last underscore: "missile_explosion_2" becomes "missile_explosion".
            kinds.push_back(name.substr(0, name.rfind('_')));
        }
    }
    std::ranges::sort(kinds);
    return kinds;
}

// The two start two units apart on one line, facing each other, and one second is enough for them
// to meet.
void missilesMeet(GameDriver& game) {
    stageMissile(game, 0, {-1, -8}, 90);
    stageMissile(game, 5, {1, -8}, -90);
    game.wait(1);
}

void planeIsHit(GameDriver& game) {
    // A missile staged while the plane is still invulnerable would not bring it down.
    game.waitUntil([] { return !Plane::instance->isInvulnerable; });
    stageMissile(game, 0, {0, 0.2F}, 0);
    ASSERT_TRUE(game.waitUntil([] { return !Plane::instance; }, 1));
}

TEST(ExplosionSounds, EachExplosionIsHeardOnceAndAMeetingOnceForThePair) {
    struct Case {
        const char* name;
        void (*arrange)(GameDriver&);
        std::vector<std::string> heard;
    };
    // A meeting destroys two missiles yet expects a single "missiles_meeting" and no
    // "missile_explosion" beside it. A hit on the plane expects two sounds, listed alphabetically
    // because explosionsHeard sorts them.
    for (const auto& [name, arrange, heard] : {
             Case{"two missiles meet", missilesMeet, {"missiles_meeting"}},
             Case{"a flare catches one",
                  [](GameDriver& game) {
                      stage(game, PlayerManager::instance->FlaresCollider, {0, -6});
                      stageMissile(game, 1, {0, -8}, 0);
                      game.wait(1);
                  },
                  {"missile_explosion"}},
             Case{"one hits the plane", planeIsHit, {"missile_explosion", "plane_explosion"}},
         }) {
        SCOPED_TRACE(name);
        EmptySky game;
        arrange(game);
        EXPECT_EQ(explosionsHeard(game), heard);
    }
}

TEST(ExplosionSounds, ADeathInAMatchIsHeardOnce) {
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        SCOPED_TRACE(kind->lobby);
        GameDriver game{gambler()};
        SpawnerManager::instance->missilespawner->setEnabled(false);
        openLobby(game, *kind);
        startMatch(game, *kind);
        Plane& plane = *Plane::instance;
        kind == &kMultiplayer ? plane.MultiExplode() : plane.DuelsExplode();
        // No frame runs between the two calls, so the second one finds the death already under way
        // and must add no sound.
        plane.MultiExplode();  // a second missile in the same frame
        EXPECT_EQ(explosionsHeard(game), std::vector<std::string>{"plane_explosion"});
    }
}

TEST(ExplosionSounds, TheSoundSwitchSilencesThem) {
    EmptySky game;
    tapWhenReady(game, "CareerDisplay/pause");
    tapWhenReady(game, "Pause/sound");
    // Play has to resume, or the missiles staged next would not move.
    tapWhenReady(game, "Pause/play");
    missilesMeet(game);
    planeIsHit(game);
    EXPECT_EQ(explosionsHeard(game), std::vector<std::string>{});
    // timesPlayed also counts sounds that were silenced. This shows that the plane did explode and
    // that the empty list above is the work of the switch. Any of the three takes may have been
    // chosen, hence the sum.
    EXPECT_GT(game.audio().timesPlayed("plane_explosion_1") + game.audio().timesPlayed("plane_explosion_2") +
                  game.audio().timesPlayed("plane_explosion_3"),
              0);
}

TEST(ExplosionSounds, AChainOfExplosionsChangesItsTakeEachTime) {
    GameDriver game;
    for (int explosion = 0; explosion < 30; ++explosion) SoundsManager::instance->playMissileExplosion();
    const std::vector<std::string>& heard = game.audio().heard();
    ASSERT_EQ(heard.size(), 30);
    // adjacent_find returns the end when no two neighbours are equal, so no take follows itself.
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    for (const char* take : {"missile_explosion_1", "missile_explosion_2", "missile_explosion_3"}) {
        // An even share would be 10 of 30. The floor of 5 allows for chance but still catches a
        // choice that merely swaps between two takes.
        EXPECT_GE(std::ranges::count(heard, take), 5) << take;
    }
}

}  // namespace
}  // namespace skyrend::lab
