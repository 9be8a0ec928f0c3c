#include "core/utils/Sorting.h"

#include <cmath>

namespace core::Sorting {

int getCompareResult(double a, double b, bool ascending) {
    // NaN sorts after every number and equals NaN, so the comparison stays a strict weak order.
    int result;
    if (std::isnan(a) || std::isnan(b)) {
        result = std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? 1 : -1);
    } else {
        result = a > b ? 1 : (a == b ? 0 : -1);
    }
    return ascending ? result : -result;
}

int getCompareResultString(const std::string& a, const std::string& b, bool ascending) {
    int result = a == b ? 0 : (a < b ? -1 : 1);
    return ascending ? result : -result;
}

}  // namespace core::Sorting
