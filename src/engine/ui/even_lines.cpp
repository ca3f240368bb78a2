#include "engine/ui/even_lines.h"

#include <limits>

namespace skyrend {
namespace {

using Cost = std::int64_t;

constexpr Cost kNoWay = std::numeric_limits<Cost>::max();

}  // namespace

// Each place is reached at its cheapest in one line more than the last round, remembering where that line
// began, so that the lines can be read back from the paragraph's end.
std::vector<std::size_t> evenLineEnds(const LineChoices& choices, std::size_t lineCount) {
    const std::size_t places = choices.across.size();
    if (places == 0 || lineCount == 0) return {};
    std::vector<Cost> cost(places, kNoWay);
    cost.front() = 0;
    std::vector<std::vector<std::size_t>> begun(lineCount + 1, std::vector<std::size_t>(places, 0));
    for (std::size_t line = 1; line <= lineCount; ++line) {
        std::vector<Cost> reached(places, kNoWay);
        for (std::size_t from = 0; from < places; ++from) {
            if (cost[from] == kNoWay) continue;
            for (std::size_t step = 0; step < choices.across[from].size(); ++step) {
                const Cost width = choices.across[from][step];
                const std::size_t to = from + 1 + step;
                const Cost sum = cost[from] + width * width + choices.endCost[to];
                if (sum < reached[to]) {
                    reached[to] = sum;
                    begun[line][to] = from;
                }
            }
        }
        cost = std::move(reached);
    }
    if (cost.back() == kNoWay) return {};

    std::vector<std::size_t> ends(lineCount);
    for (std::size_t line = lineCount, end = places - 1; line > 0; --line) {
        ends[line - 1] = end;
        end = begun[line][end];
    }
    return ends;
}

}  // namespace skyrend
