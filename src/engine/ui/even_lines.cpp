#include "engine/ui/even_lines.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace skyrend {
namespace {

using Cost = std::int64_t;

constexpr Cost kNoWay = std::numeric_limits<Cost>::max();

struct Breaks {
    std::vector<std::size_t> ends;
    Cost cost = 0;
};

/// The cheapest way to set the paragraph in `lineCount` lines no wider than `widest`, where `add` gives the
/// cost of the lines so far with one more of a given width. Each place is reached at its cheapest for one
/// line more than the last, remembering where that line began.
template <typename Add>
std::optional<Breaks> cheapest(const LineWidths& across, std::size_t lineCount, Cost widest, Add add) {
    const std::size_t places = across.size();
    std::vector<Cost> cost(places, kNoWay);
    cost.front() = 0;
    std::vector<std::vector<std::size_t>> begun(lineCount + 1, std::vector<std::size_t>(places, 0));
    for (std::size_t line = 1; line <= lineCount; ++line) {
        std::vector<Cost> reached(places, kNoWay);
        for (std::size_t from = 0; from < places; ++from) {
            if (cost[from] == kNoWay) continue;
            for (std::size_t step = 0; step < across[from].size(); ++step) {
                const int width = across[from][step];
                if (width > widest) continue;
                const std::size_t to = from + 1 + step;
                const Cost sum = add(cost[from], width);
                if (sum < reached[to]) {
                    reached[to] = sum;
                    begun[line][to] = from;
                }
            }
        }
        cost = std::move(reached);
    }
    if (cost.back() == kNoWay) return std::nullopt;

    Breaks breaks{std::vector<std::size_t>(lineCount), cost.back()};
    for (std::size_t line = lineCount, end = places - 1; line > 0; --line) {
        breaks.ends[line - 1] = end;
        end = begun[line][end];
    }
    return breaks;
}

}  // namespace

std::vector<std::size_t> evenLineEnds(const LineWidths& across, std::size_t lineCount) {
    if (across.empty() || lineCount == 0) return {};
    const auto longest = [](Cost sofar, int width) { return std::max<Cost>(sofar, width); };
    const auto narrowest = cheapest(across, lineCount, kNoWay, longest);
    if (!narrowest) return {};
    // Within the narrowest measure, the squares of what each line lacks of it: a lone word lacks much.
    const Cost measure = narrowest->cost;
    const auto shortfall = [measure](Cost sofar, int width) {
        const Cost lack = measure - width;
        return sofar + lack * lack;
    };
    return cheapest(across, lineCount, measure, shortfall)->ends;
}

}  // namespace skyrend
