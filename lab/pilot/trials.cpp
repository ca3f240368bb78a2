#include "lab/pilot/trials.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "lab/pilot/matches.h"
#include "lab/pilot/sorties.h"
#include "lab/pilot/take_off.h"
#include "lab/statistics.h"
#include "shop/shop_handler.h"

namespace skyrend::lab {
namespace {

using Sorties = std::vector<Sortie>;

/// Career levels that share a missile ladder; the last, long one is cut into three.
struct Band {
    int first;
    int last;
};

constexpr std::array<Band, 8> kBands{
    {{1, 5}, {6, 15}, {16, 25}, {26, 34}, {35, 44}, {45, 60}, {61, 80}, {81, 100}}};
constexpr std::size_t kLadders = 6;
constexpr int kLevelWithAllModes = 7;
constexpr float kLongestRun = 600;
constexpr float kStraightSeconds = 40;
constexpr float kSurvivalSeconds = 60;
constexpr int kChristmasPoints = 400;

template <class Figure>
std::vector<double> each(const Sorties& sorties, Figure figure) {
    std::vector<double> values;
    for (const Sortie& sortie : sorties) values.push_back(static_cast<double>(std::invoke(figure, sortie)));
    return values;
}

template <class Test>
double percentThat(const Sorties& sorties, Test test) {
    return 100 * mean(each(sorties, test));
}

std::string nameOf(Band band) {
    return fmt::format("levels {}-{}", band.first, band.last);
}

template <class Test>
void printRuns(std::string_view name, const Sorties& sorties, std::string_view mark, Test reachesMark) {
    const std::vector<double> seconds = each(sorties, &Sortie::seconds);
    fmt::print(
        "  {:<14} median {:4.0f} s (tenths: {:3.0f} to {:3.0f} s)  score {:5.0f}  collided {:4.1f}  {} "
        "{:3.0f}%\n",
        name, percentile(seconds, 50), percentile(seconds, 10), percentile(seconds, 90),
        percentile(each(sorties, &Sortie::score), 50), mean(each(sorties, &Sortie::collisions)), mark,
        percentThat(sorties, reachesMark));
}

void printAttempts(std::string_view name, const Sorties& sorties) {
    const std::vector<double> coins = each(sorties, &Sortie::coins);
    const double won = percentThat(sorties, &Sortie::won);
    fmt::print("  {:<14} won {:3.0f}%  {:4.0f} s and {:4.0f} coins a run", name, won,
               mean(each(sorties, &Sortie::seconds)), mean(coins));
    fmt::print("{}\n",
               won > 0 ? fmt::format(", {:.0f} coins a level", mean(coins) * 100 / won) : "  NEVER WON");
}

/// The four series of runs.
class Trials {
public:
    explicit Trials(const TrialOptions& options) : options_(options) {}

    void straight() const {
        fmt::print("Flying straight\n");
        for (const Band band : std::span{kBands}.first(kLadders)) {
            const Sorties runs = overSeeds(band.first, [](const GameSetup& setup, PilotSkill /*skill*/) {
                return flyStraight(setup, kLongestRun);
            });
            printRuns(nameOf(band), runs, "hit by 40 s",
                      [](const Sortie& run) { return run.seconds <= kStraightSeconds; });
        }
    }

    void survival() const {
        fmt::print("Staying up, without flares\n");
        const auto series = [this](std::string_view name, int level, GameMode mode) {
            const Sorties runs = overSeeds(level, [mode](const GameSetup& setup, PilotSkill skill) {
                skill.usesButtons = false;
                return survive(setup, mode, skill, kLongestRun);
            });
            printRuns(name, runs, "over 60 s",
                      [](const Sortie& run) { return run.seconds > kSurvivalSeconds; });
        };
        for (const Band band : std::span{kBands}.first(kLadders))
            series(nameOf(band), band.first, GameMode::career);
        series("survival", kLevelWithAllModes, GameMode::survival);
        series("time attack", kLevelWithAllModes, GameMode::timeattack);
    }

    void christmas() const {
        fmt::print("The Christmas lane\n");
        const Sorties runs = overSeeds(1, [](const GameSetup& setup, PilotSkill skill) {
            return flyChristmas(setup, skill, kLongestRun);
        });
        printRuns("normal plane", runs, "over 400 points",
                  [](const Sortie& run) { return run.score > kChristmasPoints; });
    }

    bool career() const {
        fmt::print("The career, without continuing\n");
        bool allWon = true;
        for (const Band band : kBands) {
            Sorties ofBand;
            const int last = std::min(band.last, options_.lastLevel);
            for (int level = std::max(band.first, options_.firstLevel); level <= last; ++level) {
                const Sorties runs = overSeeds(level, [](const GameSetup& setup, PilotSkill skill) {
                    return attemptLevel(setup, skill, kLongestRun);
                });
                printAttempts(fmt::format("level {}", level), runs);
                allWon &= std::ranges::any_of(runs, &Sortie::won);
                ofBand.insert(ofBand.end(), runs.begin(), runs.end());
            }
            if (!ofBand.empty()) printAttempts(nameOf(band), ofBand);
        }
        return allWon;
    }

private:
    Sorties overSeeds(int level, const std::function<Sortie(const GameSetup&, PilotSkill)>& fly) const {
        Sorties sorties;
        for (int run = 0; run < options_.seeds; ++run) {
            GameSetup setup = seasonedPlayer(level, level * options_.seeds + run);
            setup.plane = options_.plane;
            sorties.push_back(fly(setup, {.reactionSeconds = options_.reactionSeconds, .seed = ~setup.seed}));
        }
        return sorties;
    }

    const TrialOptions& options_;
};

// The game takes a name that it does not know for the first plane, whose figures would then be printed.
void requirePlane(const std::string& name) {
    const GameDriver game{{.plane = name}};
    if (ShopHandler::instance->shopItemToUse->name() != name) {
        throw std::runtime_error(fmt::format("there is no plane named \"{}\"", name));
    }
}

}  // namespace

int runTrials(const TrialOptions& options) {
    if (!options.housePilotsFile.empty()) {
        recordHousePilots(options.housePilotsFile);
        return EXIT_SUCCESS;
    }
    if (!options.plane.empty()) requirePlane(options.plane);
    const auto wanted = [&](std::string_view series) {
        return options.only.empty() || options.only == series;
    };
    const Trials trials{options};
    if (wanted("straight")) trials.straight();
    if (wanted("survival")) trials.survival();
    if (wanted("christmas")) trials.christmas();
    if (wanted("matches")) printMatchRates(options.reactionSeconds, options.seeds);
    return !wanted("career") || trials.career() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace skyrend::lab
