#pragma once

#include <cstddef>
#include <vector>

namespace skyrend {

/// The widths of the lines that a paragraph may be broken into. The places where a line may begin or end
/// are numbered from the paragraph's start to its end, which is the last; `across[from][k]` is the width of
/// the line from place `from` to place `from + 1 + k`, listed for as long as such lines fit the box.
using LineWidths = std::vector<std::vector<int>>;

/// Where each of `lineCount` lines should end so that the longest is as short as it can be and the others
/// come as near to it as they can: a centred text then reads as one even shape, and no word is left alone
/// on a line. Gives the place that ends each line, the paragraph's end last; nothing when the paragraph
/// cannot be set in that many lines.
std::vector<std::size_t> evenLineEnds(const LineWidths& across, std::size_t lineCount);

}  // namespace skyrend
