#pragma once

#include <algorithm>
#include <vector>

// Median and 99th percentile of a sample, in the sample's unit.
struct Percentiles
{
    double median = 0;
    double p99 = 0;
};

inline Percentiles percentilesOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    auto at = [&](double q) {
        return values[std::min(values.size() - 1, size_t(q * (values.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99)};
}
