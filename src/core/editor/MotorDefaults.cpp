/*
 * Gives default motor data from fixed tables: an efficiency percent by power band, a 460 V
 * full-load current interpolated between standard horsepower ratings, and a factor that scales
 * that current to another supply voltage. The editor multiplies the current by the factor to fill
 * the FLA edit.
 */
#include "editor/MotorDefaults.h"

#include <array>
#include <cstddef>

namespace dravent {

namespace {

struct Rating {
    double Hp, Amps;
};

// Full-load currents of three-phase induction motors at 460 V, in the order of the ratings.
constexpr std::array<Rating, 27> Ratings{{
    {0.5, 1.1}, {0.75, 1.6}, {1, 2.1},   {1.5, 3.0}, {2, 3.4},   {3, 4.8},   {5, 7.6},
    {7.5, 11},  {10, 14},    {15, 21},   {20, 27},   {25, 34},   {30, 40},   {40, 52},
    {50, 65},   {60, 77},    {75, 96},   {100, 124}, {125, 156}, {150, 180}, {200, 240},
    {250, 302}, {300, 361},  {350, 414}, {400, 477}, {450, 515}, {500, 590},
}};

struct Band {
    double UpToHp, Percent;
};

constexpr std::array<Band, 5> EfficiencyBands{{
    {5, 87.9},
    {15, 91.5},
    {40, 93.6},
    {100, 94.5},
    {200, 95.2},
}};

constexpr double LargestMotorEfficiency = 95.8;

struct Supply {
    int Volts;
    double Factor;
};

constexpr std::array<Supply, 9> Supplies{{
    {208, 2.2},
    {230, 2},
    {240, 1.92},
    {380, 1.21052},
    {400, 1.15},
    {415, 1.1057},
    {460, 1},
    {480, 0.96},
    {575, 0.8},
}};

} // namespace

// Each band's bound is inclusive and the bands are checked in rising order. So 5 hp gives 87.9,
// 5.5 hp gives 91.5, and anything above 200 hp gives 95.8.
double DefaultMotorEfficiency(double Hp) {
    for (const Band& B : EfficiencyBands)
        if (Hp <= B.UpToHp)
            return B.Percent;
    return LargestMotorEfficiency;
}

// For 12.5 hp, r is the 10 hp entry (14 A), and the interpolation runs toward 15 hp (21 A): 14 +
// 2.5 × 7 / 5 = 17.5 A. For 0.25 hp no rating is at or below it, so r stays 0 and the line through
// the first two ratings gives 0.6 A.
bool FullLoadCurrentAt460(double Hp, double& Amps) {
    // The last rating not above the power; the first one for motors below it.
    std::size_t r = 0;
    for (std::size_t i = 0; i < Ratings.size(); ++i)
        if (Ratings[i].Hp <= Hp)
            r = i;
    // At or above the last rating there is no higher entry to interpolate toward, so the last
    // current is used as is.
    if (r + 1 == Ratings.size()) {
        Amps = Ratings.back().Amps;
        return true;
    }
    const Rating& Low = Ratings[r];
    const Rating& High = Ratings[r + 1];
    // Two equal powers would make the division below divide by zero, so no current is derived.
    if (High.Hp == Low.Hp)
        return false;
    Amps = Low.Amps + (Hp - Low.Hp) * (High.Amps - Low.Amps) / (High.Hp - Low.Hp);
    return true;
}

// Only an exact match counts. For 10 hp at 208 V, 14 A × 2.2 gives 30.8 A. A voltage that is not
// in the table, such as 0, keeps the 460 V current.
double VoltageFactor(int Volts) {
    for (const Supply& S : Supplies)
        if (S.Volts == Volts)
            return S.Factor;
    return 1;
}

} // namespace dravent
