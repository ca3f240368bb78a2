#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

// Both need at least one value.
namespace skyrend::lab {

inline double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

inline double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

}  // namespace skyrend::lab
