#include <deque>

#include "flow/plane.h"
#include "flow/player_manager.h"
#include "lab/bench/bench.h"
#include "lab/bench/report.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/statistics.h"
#include "playfield/clouds_spawner.h"
#include "playfield/follow_icons.h"

namespace skyrend::lab {
namespace {

constexpr std::size_t kMissiles = 30;
constexpr std::size_t kBullets = 200;
constexpr float kMissileDistance = 9;
constexpr float kFireSpread = 25;
constexpr int kWarmUpFrames = 300;
constexpr int kMeasuredFrames = 1800;

/// A shielded plane that fires without pause among missiles that are replaced as fast as they explode.
class HeavyScene {
public:
    explicit HeavyScene(bool draws) : game_(setupThat(draws)) { takeOff(game_); }

    /// The milliseconds of each of many frames.
    std::vector<double> measure(bool draw) {
        std::vector<double> frames;
        for (int frame = -kWarmUpFrames; frame < kMeasuredFrames; ++frame) {
            const double took = millisecondsOf([&] {
                replenish();
                game_.engine().frame(GameDriver::kFrameSeconds, draw);
            });
            if (frame >= 0) frames.push_back(took);
        }
        return frames;
    }

    /// Replaces the clouds by a hundred times as many, over as much more sky.
    void multiplyClouds() {
        CloudsSpawner& usual = *game_.find("Clouds")->get<CloudsSpawner>();
        usual.setActive(false);
        auto& many = game_.engine().world().addChild("ManyClouds").add<CloudsSpawner>();
        many.layer = usual.layer;
        many.cloudsList = usual.cloudsList;
        many.numberOfCloudsToSpawnEachTime *= 100;
        many.cloudsSpawnRadius *= 10;
    }

private:
    static GameSetup setupThat(bool draws) {
        GameSetup setup = seasonedPlayer(kFreePlayLevel);
        setup.draws = draws;
        return setup;
    }

    void replenish() {
        Plane::instance->isInvulnerable = Plane::instance->showIsInvulnerableCircle = true;
        while (FollowIcons::instance->SpawnedMissile.size() < kMissiles) {
            const Vec2 away = random_.direction();
            stageMissile(game_, random_.integer(0, MissileLadder::kRungs), away * kMissileDistance,
                         angleOf(-away));
        }
        bullets_.emplace_back(
            stage(game_, PlayerManager::instance->bullets, {}, random_.number(-kFireSpread, kFireSpread)));
        if (bullets_.size() <= kBullets) return;
        if (bullets_.front()) bullets_.front()->destroy();
        bullets_.pop_front();
    }

    GameDriver game_;
    Random random_{1};
    std::deque<Handle<Object>> bullets_;
};

// On a screen that shows nothing, so that filling pixels does not hide the game's own share.
double costOfManyClouds() {
    HeavyScene scene{false};
    const double usual = percentile(scene.measure(true), 50);
    scene.multiplyClouds();
    return percentile(scene.measure(true), 50) / usual;
}

}  // namespace

void benchFrames(Report& report) {
    report.atMost("heavy frame, not drawn, mean ms", mean(HeavyScene{false}.measure(false)), 0.3);
    const std::vector<double> drawn = HeavyScene{true}.measure(true);
    report.atMost("heavy frame, drawn, median ms", percentile(drawn, 50), 6);
    report.atMost("heavy frame, drawn, 99th percentile, ms", percentile(drawn, 99), 16);
    report.atMost("frame cost, 3,500,000 against 35,000 clouds", costOfManyClouds(), 1.25);
}

}  // namespace skyrend::lab
