#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skyrend {

/// The lines that a paragraph may be broken into. The places where a line may begin or end are numbered
/// from the paragraph's start to its end, which is the last.
struct LineChoices {
    /// `across[from][k]` is the width of the line from place `from` to place `from + 1 + k`, listed for as
    /// long as such lines fit the box.
    std::vector<std::vector<int>> across;
    /// What it costs to end a line at each place, as the square of a width: more within a sentence than
    /// after its clauses.
    std::vector<std::int64_t> endCost;
};

/// Where each of `lineCount` lines should end so that they are as even as they can be, by the sum of the
/// squares of their widths, and end where a reader pauses: a centred text then reads as one shape, with no
/// word left alone on a line. Gives the place that ends each line, the paragraph's end last; nothing when
/// the paragraph cannot be set in that many lines.
std::vector<std::size_t> evenLineEnds(const LineChoices& choices, std::size_t lineCount);

}  // namespace skyrend
