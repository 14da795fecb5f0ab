#include "framework/util/TimeSpan.h"

#include <cmath>

namespace Utils {

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) return TimeSpan();
    // Whole units and the fraction separately, so that large values keep their tick precision.
    double whole = std::trunc(value);
    double limit = 9.2e18 / static_cast<double>(ticksPerUnit);
    if (whole > limit) whole = limit;
    if (whole < -limit) whole = -limit;
    double fraction = value - std::trunc(value);
    if (std::abs(value) > limit) fraction = 0;
    auto ticks = static_cast<int64_t>(whole) * ticksPerUnit +
                 static_cast<int64_t>(fraction * static_cast<double>(ticksPerUnit));
    return TimeSpan(ticks);
}

}  // namespace Utils
