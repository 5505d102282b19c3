#pragma once

#include "report/ResultTexts.h"
#include "util/LocaleSeparators.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravent {

/// Unit of a group of energy texts: the name follows the number, the divisor converts kWh.
struct TEnergyUnit {
    std::string_view Name = " kWh";
    double Divisor = 1;
};

/// Unit of a group of CO2 texts: " Lbs", " Kg", " Ton(s)/US" (short tons) or " Ton(s)/Metric"
/// (tonnes) with its divisor.
struct TWeightUnit {
    std::string_view Name = " Lbs";
    double Divisor = 1;
};

/// Weight unit name of the carbon-footprint settings: "Kg" with metric units, else "Lbs".
std::string_view WeightUnitName(bool MetricUnits);

/// Tons per weight unit: 1000 kg, 2000 lbs.
double TonDivisor(bool MetricUnits);

/// "MWh" when the automatic power unit is on and the deciding value is above 1000 kWh.
TEnergyUnit ChooseEnergyUnit(double DecidingKwh, bool AutoPowerUnit);

/// "Ton(s)" when the deciding value is above one ton, else the plain weight unit.
TWeightUnit ChooseCo2Unit(double DecidingValue, bool MetricUnits);

/// The number with one decimal when it has a fractional part, else with none, "." as decimal
/// mark; a non-empty prefix and suffix are each joined by one space ("$ 50 per HP"). With
/// `MaxDecimals` 2 a value typed with a second decimal keeps it ("0.37 kW", "$ 1.25 per kW"),
/// while a converted value (22.0065 kW) shows one decimal ("22.0 kW").
std::string FormatPlainValue(double Value, std::string_view Prefix = {},
                             std::string_view Suffix = {}, int MaxDecimals = 1);

/// Results from 10^15 up have more whole digits than a double holds: they show as four
/// significant digits and a power of ten ("8.437E+49", with `Decimal` as the decimal mark), so
/// that a result of absurd input still fits its place in a window, a chart or a page. Nothing
/// for a smaller or non-finite value.
inline constexpr double LargestPlainResult = 1e15;
std::optional<std::string> HugeResult(double Value, char Decimal);

/// Rounded to a whole number and grouped by thousands ("-12,345").
std::string FormatWholeGrouped(double Value, const TLocaleSeparators& Separators);

/// Currency symbol, one space, the whole grouped value ("$ -1,250").
std::string FormatMoney(std::string_view Symbol, double Value, const TLocaleSeparators& Separators);

/// The value in the unit, whole grouped, then the unit name ("12,345 kWh").
std::string FormatEnergy(double Kwh, const TEnergyUnit& Unit, const TLocaleSeparators& Separators);

/// The value in the unit as a single with two decimals, grouped, then the unit name
/// ("1,234.57 Lbs").
std::string FormatCo2(double Value, const TWeightUnit& Unit, const TLocaleSeparators& Separators);

/// Simple payback in years: "Never" (red) for no payback, "> 5 Years" above five years,
/// "Immediately" for 0, else the years with three decimals ("2.500 Years"); all but "Never"
/// in blue.
TLabelText FormatPaybackTime(double Years);

} // namespace dravent
