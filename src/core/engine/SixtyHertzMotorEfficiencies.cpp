#include "engine/SixtyHertzMotorEfficiencies.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace dravent {

namespace {

/// The listed ratings in hp; each has a standard kW equivalent (0.75, 1.1, 1.5, 2.2, 3.7, 5.5,
/// 7.5, 11, 15, 18.5, 22, 30, 37, 45, 55, 75, 90, 110, 150 kW) that counts as it.
constexpr std::array<double, 19> ListedHp = {1,  1.5, 2,  3,  5,  7.5, 10,  15,  20, 25,
                                             30, 40,  50, 60, 75, 100, 125, 150, 200};
/// The tables go on at 250 hp (values not held here), so a rating below the midpoint between
/// 200 hp and 250 hp counts as 200 hp.
constexpr double NextListedHp = 250;
/// The US rule's kilowatt conversion: hp = kW / 0.746, to three decimal places.
constexpr double KwPerHpForRatings = 0.746;

using TColumn = std::array<double, ListedHp.size()>;

/// Nominal full-load efficiencies in percent of totally enclosed 60 Hz motors by pole count.
/// IE2: the energy-efficient levels (NEMA MG 1 Table 12-11, the US EPAct 1992 levels),
/// 2, 4, 6 and 8 poles.
constexpr std::array<TColumn, 4> EnergyEfficient = {{
    {75.5, 82.5, 84.0, 85.5, 87.5, 88.5, 89.5, 90.2, 90.2, 91.0, 91.0, 91.7, 92.4, 93.0, 93.0, 93.6,
     94.5, 94.5, 95.0},
    {82.5, 84.0, 84.0, 87.5, 87.5, 89.5, 89.5, 91.0, 91.0, 92.4, 92.4, 93.0, 93.0, 93.6, 94.1, 94.5,
     94.5, 95.0, 95.0},
    {80.0, 85.5, 86.5, 87.5, 87.5, 89.5, 89.5, 90.2, 90.2, 91.7, 91.7, 93.0, 93.0, 93.6, 93.6, 94.1,
     94.1, 95.0, 95.0},
    {74.0, 77.0, 82.5, 84.0, 85.5, 85.5, 88.5, 88.5, 89.5, 89.5, 91.0, 91.0, 91.7, 91.7, 93.0, 93.0,
     93.6, 93.6, 94.1},
}};
/// IE3: the premium levels (NEMA MG 1 Table 12-12, the US energy conservation standards for
/// electric motors in 10 CFR 431.25), 2, 4 and 6 poles.
constexpr std::array<TColumn, 3> Premium = {{
    {77.0, 84.0, 85.5, 86.5, 88.5, 89.5, 90.2, 91.0, 91.0, 91.7, 91.7, 92.4, 93.0, 93.6, 93.6, 94.1,
     95.0, 95.0, 95.4},
    {85.5, 86.5, 86.5, 89.5, 89.5, 91.7, 91.7, 92.4, 93.0, 93.6, 93.6, 94.1, 94.5, 95.0, 95.4, 95.4,
     95.4, 95.8, 96.2},
    {82.5, 87.5, 88.5, 89.5, 89.5, 91.0, 91.0, 91.7, 91.7, 93.0, 93.0, 94.1, 94.1, 94.5, 94.5, 95.0,
     95.0, 95.8, 95.8},
}};

/// The listed rating a motor of `Kw` counts as, by the rule 10 CFR 431.25 gives for ratings
/// between two listed ones: kW converted to hp (to three decimal places); at or above the
/// midpoint of two consecutive listed ratings the higher one, below it the lower one.
std::optional<std::size_t> ListedRating(double Kw) {
    const double Hp = std::round(Kw / KwPerHpForRatings * 1000.0) / 1000.0;
    if (Hp < ListedHp.front())
        return std::nullopt;
    for (std::size_t Row = 0; Row < ListedHp.size(); ++Row) {
        const double Next = Row + 1 < ListedHp.size() ? ListedHp[Row + 1] : NextListedHp;
        if (Hp < (ListedHp[Row] + Next) / 2.0)
            return Row;
    }
    return std::nullopt;
}

} // namespace

TNominalEfficiency SixtyHertzNominalEfficiency(TMotorClass Class, int Poles, double Kw) {
    TNominalEfficiency Result;
    const std::size_t Column = static_cast<std::size_t>(Poles / 2 - 1);
    const std::optional<std::size_t> Row = ListedRating(Kw);
    if (!ValidMotorPoles(Poles))
        Result.Error = std::to_string(Poles) + " poles: the classes cover 2, 4, 6 and 8 poles";
    else if (Class != TMotorClass::IE2 && Class != TMotorClass::IE3)
        Result.Error = "the nominal efficiencies at 60 Hz are available for IE2 and IE3; enter "
                       "the motor's efficiency";
    else if (Class == TMotorClass::IE3 && Poles == 8)
        Result.Error = "IE3 nominal efficiencies at 60 Hz are available for 2, 4 and 6 poles; "
                       "enter the motor's efficiency";
    else if (!Row)
        Result.Error = "the nominal efficiencies at 60 Hz cover 1 hp to 200 hp (0.75 kW to "
                       "150 kW); enter the motor's efficiency";
    else if (Class == TMotorClass::IE2)
        Result.Percent = EnergyEfficient[Column][*Row];
    else
        Result.Percent = Premium[Column][*Row];
    return Result;
}

} // namespace dravent
