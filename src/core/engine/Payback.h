#pragma once

#include <limits>

namespace dravent {

/// Simple payback in years from the energy cost savings of a year and the year-1 investment
/// and incentives. With a one-time incentive the incentives reduce the investment and only
/// the energy cost savings pay it back; with a yearly one they add to the savings. Positive
/// infinity means never, 0 immediately.
inline double SimplePaybackYears(bool OneTime, double Savings, double Investment,
                                 double Incentives) {
    constexpr double Never = std::numeric_limits<double>::infinity();
    if (OneTime) {
        if (Savings <= 0.0)
            return Never;
        const double Net = Investment - Incentives;
        return Net <= 0.0 ? 0.0 : Net / Savings;
    }
    const double Returns = Incentives + Savings;
    return Returns <= 0.0 ? Never : Investment / Returns;
}

} // namespace dravent
