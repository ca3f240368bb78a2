/*
 * Draws the conditions for a random game: the player and device it starts with, and the state of
 * its network. Both functions take their choices from the caller's random source, so one seed
 * repeats them as long as the order of the draws stays the same.
 */
#include "lab/monkey/mischief.h"

#include <array>

namespace skyrend::lab {
namespace {

constexpr std::array kLevels{2, 3, 6, 9, 10, 25, 60, 100, 101};
constexpr std::array kCoins{0, 49, 150, 3'000, 250'000, 2'147'483'600};
constexpr std::array kPlanes{"Glider",   "UFO",      "Drone",     "USA Jet",
                             "Iron Bot", "Red Hawk", "Sovereign", "No Such Plane"};
// The first size is listed twice to give it two of the three places in the draw.
constexpr std::array<platform::PixelSize, 3> kSizes{{{540, 960}, {540, 960}, {828, 1792}}};
constexpr int kLanguages = 5;

constexpr std::array kGarbledReplies{
    "",
    "[]",
    "[{}]",
    "[1,2]",
    "[{\"",
    "{}",
    "done",
    "nullerror",
    "nomatches",
    "norecords",
    "updateerror",
    "\xFF\xFE<html>",
    R"([{"opponentname":"<color=#FF0000>a name much too long for any row","opponentplaneid":-7,"sec60":2147483647}])",
    R"([{"award":"yes","winnings":-50,"planeid":999,"playername":null,"score":"x","resets":1e99}])"};

}  // namespace

GameSetup randomSetup(std::uint64_t seed, Random& random) {
    GameSetup setup{.seed = seed, .dark = random.chance(0.5F), .dailyBonus = true};
    setup.language = static_cast<platform::Language>(random.integer(0, kLanguages));
    setup.size = random.pick(kSizes);
    setup.config.advertising = random.chance(0.8F);
    if (random.chance(0.5F)) setup.config.playerName = "Monkey";
    // A quarter of the games stop here and keep the setup's own level, coins, plane and store, as
    // a new player would.
    if (random.chance(0.25F)) return setup;

    setup.level = random.pick(kLevels);
    setup.coins = random.pick(kCoins);
    setup.plane = random.pick(kPlanes);
    // The flares follow from the level, so the store agrees with it: level 9 gets none, level 25
    // gets three. Both values are captured by copy, because setup is a local that the function
    // returns.
    setup.store = [flares = setup.level >= 10, scheme = random.integer(0, 2)](platform::Preferences& store) {
        store.setInt("controllerIndex", scheme);
        store.setString("FlaresBought", flares ? "true" : "false");
        store.setInt("fcount", flares ? 3 : 0);
    };
    return setup;
}

std::string troubleNetwork(ScriptedHttp& http, Random& random) {
    // Earlier trouble is wiped first, so troubles never pile up and an early return leaves the
    // network sound.
    http.answers.clear();
    if (random.chance(0.5F)) return "sound";

    ScriptedHttp::Answer& answer = http.answers[ScriptedHttp::kAny];
    // The delay is drawn before the kind of trouble, so dead and garbled answers can come late
    // too. Half of all calls end sound, 15% slow, 10.5% dead and the remaining 24.5% garbled.
    answer.frames = random.chance(0.5F) ? random.integer(1, 600) : 0;
    if (random.chance(0.3F)) return "slow";
    if (random.chance(0.3F)) {
        answer.failed = true;
        return "dead";
    }
    answer.text = random.pick(kGarbledReplies);
    return "answers " + *answer.text;
}

}  // namespace skyrend::lab
