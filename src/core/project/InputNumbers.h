#pragma once

#include <array>

namespace dravent {

/// Numbers of the numbered inputs that code refers to by name.
namespace InputNumber {
inline constexpr int HoursPerDay = 1;
inline constexpr int DaysPerWeek = 2;
inline constexpr int WeeksPerYear = 3;
inline constexpr int EnergyRate = 4;
inline constexpr int AlternateRate = 5;
inline constexpr int DemandCharge = 6;
inline constexpr int UtilityRebate = 7;
inline constexpr int MotorPower = 8;
inline constexpr int MotorFla = 9;
inline constexpr int MotorEfficiency = 10;
inline constexpr int DriveEfficiency = 11;
inline constexpr int DrivePrice = 12;
inline constexpr int DemandRebate = 13;
inline constexpr int InstallCost = 14;
inline constexpr int UnitCount = 15;
inline constexpr int FirstDuty = 16; // points 1..10: 16..25
inline constexpr int FirstFlow = 26; // points 1..10: 26..35
inline constexpr int MinimumHead = 36;
inline constexpr int HoursPerYear = 37;
inline constexpr int UserCo2Factor = 38; // the CO2 factor of a fuel of the user's own
inline constexpr int Incentive = 92;
inline constexpr int DriveMotorEfficiency = 93;
} // namespace InputNumber

/// Inputs of the CO2 factors: user-defined fuel, coal, natural gas, oil.
inline constexpr std::array<int, 4> Co2FactorInputs = {InputNumber::UserCo2Factor, 39, 40, 41};

} // namespace dravent
