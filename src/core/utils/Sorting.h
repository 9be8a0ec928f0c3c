#pragma once

#include <string>

namespace core::Sorting {

// Sort comparisons: -1, 0 or 1, reversed when not ascending.
int getCompareResult(double a, double b, bool ascending = true);
int getCompareResultString(const std::string& a, const std::string& b, bool ascending = true);

}  // namespace core::Sorting
