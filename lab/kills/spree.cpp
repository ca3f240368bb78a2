/*
 * Plays a fixed routine of flying, paying to continue and shopping, twice over, and judges from
 * two snapshots of the store whether a purchase was made whole. The caller supplies the function
 * that runs each frame, which lets it measure the game or kill it midway.
 */
#include "lab/kills/spree.h"

#include <algorithm>
#include <array>

#include "flow/game_manager.h"
#include "flow/preference_keys.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"

namespace skyrend::lab {
namespace {

using platform::PreferenceValues;

constexpr int kPurse = 1'000'000;
constexpr int kRuns = 2;
constexpr float kSecondsOfEffort = 15;
constexpr float kLongestDrift = 300;

constexpr std::array kUpgrades{keys::kShieldSeconds, keys::kBoosterSeconds, keys::kGunSeconds};
/// A continued run shows as one more game played.
constexpr std::array kOtherGoods{keys::kFlareCount, keys::kNumberOfGames};

void shop(GameDriver& game) {
    tapWhenReady(game, "MainMenu/shop");
    for (const char* buy : {"flares/buy", "shield/buy", "booster/buy", "ammo/buy", "shield/buy"}) {
        game.wait(0.5F);
        if (game.canTap(buy)) game.tap(buy);
    }
    game.tap("Hangar/home");
}

void flyAndPayToContinue(GameDriver& game, std::uint64_t seed) {
    takeOff(game);
    Pilot{game, {.seed = seed}}.fly(kSecondsOfEffort);
    // Each payment can lead to another crash and another offer, so this repeats until a wait ends
    // without the offer on screen.
    while (game.waitUntil([] { return !isPlaying(); }, kLongestDrift) && game.isShown("ContinueOffer")) {
        tapWhenReady(game, "ContinueOffer/pay");
    }
    tapWhenReady(game, "Results/home");
}

bool rose(std::string_view key, const PreferenceValues& before, const PreferenceValues& after) {
    const auto was = before.find(key);
    const auto is = after.find(key);
    // A key missing from either snapshot doesn't count as risen.
    return was != before.end() && is != after.end() && is->second > was->second;
}

}  // namespace

void playSpree(std::uint64_t seed, const std::filesystem::path& dataFolder,
               std::function<void(Engine&, float)> runFrame) {
    // The kill test replays a spree and finds its frame by number, so the same seed has to give
    // the same course.
    GameSetup setup = seasonedPlayer(kFreePlayLevel, seed);
    setup.coins = kPurse;
    setup.dailyBonus = true;
    setup.dataFolder = dataFolder;
    setup.runFrame = std::move(runFrame);
    GameDriver game{setup};
    for (int run = 0; run < kRuns; ++run) {
        flyAndPayToContinue(game, seed);
        shop(game);
    }
}

bool isPaidFor(const PreferenceValues& before, const PreferenceValues& after) {
    // The snapshots are swapped on purpose: coins that rose from after to before are coins that
    // were spent.
    return rose(keys::kCoins, after, before);
}

bool isHalfPurchase(const PreferenceValues& before, const PreferenceValues& after) {
    const auto came = [&](std::string_view key) { return rose(key, before, after); };
    const bool upgraded = std::ranges::any_of(kUpgrades, came);
    // If coins fell, some good must have risen. If they didn't, no upgrade may have risen, but
    // flares and games played may, as they can come without payment. So a longer shield at an
    // unchanged 1,000,000 coins is half a purchase, and one more flare is not.
    return isPaidFor(before, after) ? !upgraded && std::ranges::none_of(kOtherGoods, came) : upgraded;
}

}  // namespace skyrend::lab
