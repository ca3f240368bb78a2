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
constexpr int kFramesOfATurn = 30;

/// A shielded plane that fires without pause among missiles that are replaced as fast as they explode.
class HeavyScene {
public:
    explicit HeavyScene(bool draws) : game_(setupThat(draws)) { takeOff(game_); }

    /// The milliseconds of each of many frames.
    std::vector<double> measure(bool draw) {
        run(kWarmUpFrames, draw);
        return run(kMeasuredFrames, draw);
    }

    /// What a frame costs with a hundred times the clouds, over as much more sky, against the usual.
    /// The two skies take short turns, so that a change in the machine's pace falls on both alike.
    double costOfManyClouds() {
        CloudsSpawner& usual = *game_.find("Clouds")->get<CloudsSpawner>();
        auto& many = game_.engine().world().addChild("ManyClouds").add<CloudsSpawner>();
        many.layer = usual.layer;
        many.cloudsList = usual.cloudsList;
        many.numberOfCloudsToSpawnEachTime *= 100;
        many.cloudsSpawnRadius *= 10;
        run(kWarmUpFrames, true);

        const auto costWithOnly = [&](const CloudsSpawner& shown) {
            for (CloudsSpawner* clouds : {&usual, &many}) clouds->setActive(clouds == &shown);
            return percentile(run(kFramesOfATurn, true), 50);
        };
        std::vector<double> ratios;
        for (int frame = 0; frame < kMeasuredFrames; frame += kFramesOfATurn) {
            const double usualCost = costWithOnly(usual);
            ratios.push_back(costWithOnly(many) / usualCost);
        }
        return percentile(ratios, 50);
    }

private:
    static GameSetup setupThat(bool draws) {
        GameSetup setup = seasonedPlayer(kFreePlayLevel);
        setup.draws = draws;
        return setup;
    }

    std::vector<double> run(int count, bool draw) {
        std::vector<double> frames(count);
        for (double& took : frames) {
            took = millisecondsOf([&] {
                replenish();
                game_.engine().frame(GameDriver::kFrameSeconds, draw);
            });
        }
        return frames;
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

}  // namespace

void benchFrames(Report& report) {
    report.atMost("heavy frame, not drawn, mean ms", mean(HeavyScene{false}.measure(false)), 0.3);
    const std::vector<double> drawn = HeavyScene{true}.measure(true);
    report.atMost("heavy frame, drawn, median ms", percentile(drawn, 50), 6);
    report.atMost("heavy frame, drawn, 99th percentile, ms", percentile(drawn, 99), 16);
    // On a screen that shows nothing, so that filling pixels does not hide the game's own share.
    report.atMost("frame cost, 3,500,000 against 35,000 clouds", HeavyScene{false}.costOfManyClouds(), 1.25);
}

}  // namespace skyrend::lab
